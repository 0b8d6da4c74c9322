#pragma once

#include <QString>

// The HSK word list: records numbered 1 to HskWordCount in ascending order,
// each "<number><word>/<part of speech>/<pinyin>/<English>/<note>?\" where
// ? is one code unit that is never shown.

inline constexpr int HskWordCount = 1033;

// One record as the page shows it; every field is empty when the table
// holds no such record.
struct HskRecord {
    QString number;
    QString word;
    // The part of speech with its note after it in brackets: "动、名 ( v. 、n. )".
    QString partOfSpeech;
    QString pinyin;
    QString english;

    bool isEmpty() const { return number.isEmpty(); }
};

// Record n of the table, found at the first occurrence of n's decimal text
// and running to the next "\". When that occurrence is part of a longer
// number, or its "\" is missing (the text runs into digits first, or ends),
// the table lacks the record and the answer is empty.
HskRecord hskRecord(const QString& table, int n);

// The number of the word shown; 0 until the first step, kept while the
// program runs.
int& HskNumber();

// One step through the list in order: the number shown next and which ways
// stay open. At either end the number stays and that way closes; before the
// first step (0) the way back is closed too, so the number never leaves the
// list's range.
struct HskStep {
    int number;
    bool backOpen;
    bool forwardOpen;
    friend bool operator==(const HskStep&, const HskStep&) = default;
};
HskStep hskStepInOrder(int number, bool forward);

// A word number drawn uniformly from 1 to HskWordCount by a generator
// seeded from the clock.
int randomHskNumber();
