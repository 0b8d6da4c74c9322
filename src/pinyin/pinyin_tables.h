#pragma once

// The fixed pinyin vocabulary the pronunciation pages share: the initials,
// the finals, the tone-marked forms of the finals, the syllables of each
// initial and a character read with each syllable. All of it is built into
// the program and never changes while it runs.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The 21 initials, b p m f … z c s, in their fixed order.
extern const std::array<QStringView, 21> InitialsTable;

// The 36 finals, a o e i u ü er … uang ueng, in their fixed order.
extern const std::array<QStringView, 36> FinalsTable;

// One tone-marked form of a final: its plain letters (ü written "v"), its
// tone digit (0 for the neutral tone) and the form with the tone mark on it
// in precomposed characters. The plain and the marked form are always the
// same number of characters long.
struct ToneForm {
    QStringView plain;
    int tone;
    QStringView marked;
};

// Every marked form a syllable can end in, 108 in all: five tones of each
// final (the neutral tone unmarked), except "ue", which only has tones 1, 3
// and 4. No marked form appears twice.
extern const std::array<ToneForm, 108> ToneTable;

// The syllables offered for one key of the syllable reading page, in the
// order the page lists them.
struct SyllableGroup {
    QStringView key;
    QStringView syllables; // separated by single spaces
};

// 26 groups (the keys a, e, o, the initials, w and y), 395 syllables.
extern const std::array<SyllableGroup, 26> SyllableGroups;

// A syllable in plain letters (with ü and ê where they occur), a character
// read with it and that character's tone digit, if it has one.
struct SyllableCharacter {
    QStringView syllable;
    char16_t character;
    std::optional<int> tone;
};

// 414 entries: one for every syllable of SyllableGroups, all with a tone
// digit, and 19 more syllables no group offers ("kei" and "lo" without one).
extern const std::array<SyllableCharacter, 414> SyllableCharacters;

// A table of texts as a list, in order.
template <std::size_t N>
QStringList toStringList(const std::array<QStringView, N>& table)
{
    QStringList items;
    for (const QStringView item : table)
        items.append(item.toString());
    return items;
}

// The initial or final at an index; empty outside the table.
QString initialAt(int index);
QString finalAt(int index);

// The syllables of a group key ("zh"), in order; empty for a key with no group.
QStringList syllablesOfGroup(const QString& key);

// The SyllableCharacters entry of exactly this syllable (case and ü count).
std::optional<SyllableCharacter> syllableCharacterOf(const QString& syllable);
