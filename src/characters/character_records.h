#pragma once

#include <QString>

#include <limits>

// Lookups in the character tables. Every lookup is a plain search from the
// start of its table; the first match wins. Positions are 1-based code-unit
// positions, as the tables are described.

// The position in CommonCharacters of the character the single-character
// page shows: 1 at start, kept for the program's life.
int& CharacterPosition();

// The position `step` code units away, held at the ends of the int range:
// a bookmark may hold any int, and stepping from it must not overflow.
int steppedPosition(int position, int step);

// The position one step back in list order: two code units (the character
// and its separator) back, but never before the first character.
int previousCharacterPosition(int position);

// Whether a character lies before the one at `position`, so that a step
// back has somewhere to go.
bool hasCharacterBefore(int position);

// The position a step continues from when the bookmark holds `saved`. A
// saved value whose next step lands outside the list, and 0 (saving writes
// the shown position less 2, so 0 means nothing was saved), give -1: the
// step from there shows the first character.
int bookmarkedPosition(int saved, qsizetype listLength);

// The code unit at a 1-based position of the character list; empty when the
// position lies outside the text.
QString characterAt(const QString& list, int position);

// The readings text of a character: what follows its first occurrence up to
// the next CR LF, looking only at the 30 code units after the character.
// Empty when the character does not occur or no CR LF lies within them.
QString characterReadings(const QString& readingsTable, const QString& character);

// The information fields of a character's record in the notes table.
struct CharacterNote {
    QString radical;
    QString strokes;
    QString structure;
    QString meaning;
    QString compounds;
};

// The record of a character: the first line that starts with it (a record
// on the table's very first line is never found). All fields are empty when
// there is none.
CharacterNote characterNote(const QString& notesTable, const QString& character);

// The recording stem of a character in the word table: from just after its
// first occurrence up to the next space; empty when there is none, or when
// that space lies `window` or more code units after the character's start.
QString recordingStem(const QString& wordTable, const QString& character,
                      qsizetype window = std::numeric_limits<qsizetype>::max());

// The tone-marked pinyin of a character in the pinyin table: from just after
// its first occurrence up to the next space; empty when there is none.
QString tonePinyin(const QString& pinyinTable, const QString& character);

// The text with every script g (U+0261) written as a plain g.
QString withPlainG(QString text);

// The text without leading and trailing spaces and control characters.
QString trimmedOfControls(const QString& text);

// A random position of the character list: an even number drawn uniformly
// from 0 up to 6997 (and never past the list's last code unit), plus one.
// The generator is seeded from the clock before every draw. Returns 0 when
// the list is empty.
int randomCharacterPosition(int listLength);
