#pragma once

// The pronunciation exercises: which exercises each kind lists, where their
// files lie, and how a file's lines fill the page's 28 slots (seven rows of
// four, a Chinese word under its pinyin) and its 14 speakers (two a row).

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr int ExerciseSlotCount = 28;
inline constexpr int ExerciseSpeakerCount = 14;

enum class ExerciseKind { Contrast, Discrimination, Polyphonic };

// The items of each kind's list, in the list's order.
const QStringList& contrastExercises();
const QStringList& discriminationExercises();
const QStringList& polyphonicCharacters();

// The written path, relative to AppDir, of a contrast or discrimination
// exercise ("an-an" → data\exercise\an-an.txt). Every polyphonic character
// shares PolyphonicFile, one line each.
QString pairExerciseFile(ExerciseKind kind, const QString& item);
inline constexpr char16_t PolyphonicFile[] = u"data\\exercise\\dyz\\dyz.txt";
inline constexpr char16_t FirstExerciseFile[] = u"data\\exercise\\an-an.txt";

struct ExerciseSlot {
    QString word;
    QString pinyin;
    friend bool operator==(const ExerciseSlot&, const ExerciseSlot&) = default;
};

// What the page shows: the texts of all 28 slots and the speakers shown, in
// increasing order.
struct ExerciseLayout {
    QList<ExerciseSlot> texts = QList<ExerciseSlot>(ExerciseSlotCount);
    QList<int> speakers;
};

// A pair file: line i (at most 28 lines) fills slot i, its first two
// characters the word and the next fifteen the pinyin; lines 2j and 2j + 1
// are speaker j's pair, and each pair begun shows its speaker.
ExerciseLayout pairLayout(const QStringList& lines);

// One polyphonic character's line: a digit n from 1 to 4, then n readings
// "(pinyin)" each followed by its words "词[cí]" with nothing between them.
// Reading k takes rows 2k and 2k + 1: its pinyin in slot 8k, up to three
// words in slots 8k + 1..3 and three more in 8k + 5..7 (the fourth reading
// has row 6 only, so three words); speaker 4k reads its words. A reading's
// words end at the next "(", so the last reading shows no words. Only the
// first 300 characters after the digit count. A line whose first character
// is not 1 to 4 shows nothing; readings and words beyond the layout, and
// words after text that is neither a word nor the next "(", are left out.
ExerciseLayout polyphonicLayout(const QString& line);

// What speaker j reads from the slots' pinyin texts: slots 2j and 2j + 1
// with a blank between; with the polyphonic kind chosen, speakers 0, 4, 8
// and 12 read their reading's word pinyins joined by blanks instead.
QString speakerReading(const QStringList& pinyinTexts, int speaker, bool polyphonic);
