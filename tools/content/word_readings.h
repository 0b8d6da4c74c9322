#pragma once

// The word list the conversion page reads text by (data/py/words.txt):
// every CC-CEDICT word of two or more characters with one reading, every
// word and character with its count in a word frequency list.
//
// A word the dictionary reads in several ways gets its everyday reading:
// the reviewed choice of course/words/readings.txt where it has one, else
// the entry that is no name and no mere cross reference, and among those the
// one whose characters' readings are the most used (Unihan kHanyuPinlu). A
// reading one of whose syllables Unihan does not give its character (in
// kHanyuPinyin, kXHC1983, kTGHZ2013, kMandarin or kHanyuPinlu; a neutral
// tone standing for any tone) is a slip of the dictionary and is left out.
// Single characters carry their counts, and a reading only where the
// reviewed choices give the one they take standing alone.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The reviewed choices, relative to the course folder.
inline const QString WordReadingChoicesPath = QStringLiteral("words/readings.txt");

struct WordLine {
    QString word;
    qint64 count = 0;
    QStringList syllables; // tone-marked; empty for most single characters
};

struct WordList {
    QList<WordLine> lines; // in code-unit order of the words
    qsizetype words = 0;   // lines with a reading
    qsizetype dropped = 0; // dictionary words without a reading Unihan bears out
    qsizetype chosen = 0;  // words read as the reviewed choices say
    QStringList failures;  // reviewed choices that do not hold, by file and line
};

// Builds the list from the sources folder and the reviewed choices file.
// `exact` holds every choice to a word of the dictionary whose characters
// Unihan knows; a tiny source set lacks most of them.
WordList readWordList(const QString& sourcesFolder, const QString& choicesFile, bool exact);
