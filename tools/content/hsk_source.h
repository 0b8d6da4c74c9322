#pragma once

// The HSK word list as it is authored in course/hsk/: one file a level,
// hsk1.txt, hsk2.txt …, in the order of the official lists, one word a line
//
//   word | pinyin | part of speech | English
//   word | pinyin | part of speech | English | note: why the pinyin is so
//
// Lines starting with "#" are comments; the first says how many words the
// file holds ("# HSK level 1: 150 words …").

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct HskEntry {
    QString word;
    QStringList partsOfSpeech; // 名, 动 …
    QString pinyin;            // tone-marked syllables, single spaces
    QString english;
};

struct HskSourceWord {
    HskEntry entry;
    QString note;  // empty when the line has none
    QString where; // "…/hsk1.txt line 12", for messages
};

struct HskSourceLevel {
    QString path;
    qsizetype statedCount = 0; // as the file's first line says
    QList<HskSourceWord> words;
};

// Reads hsk1.txt, hsk2.txt … from `folder` up to the first one missing.
// A missing hsk1.txt or a malformed line raises an error naming the file
// and the line.
QList<HskSourceLevel> readHskSource(const QString& folder);

// One line of a level file; a malformed one raises an error that starts
// with `where`.
HskSourceWord parseHskLine(const QString& line, const QString& where);

// Every entry of the list, level after level.
QList<HskEntry> hskEntries(const QList<HskSourceLevel>& levels);

// What the list is checked against.
struct HskReferences {
    QHash<QString, QList<QStringList>> dictionary; // word → each entry's numbered syllables ("yi1", "r5")
    QHash<QChar, QStringList> readings;             // character → its tone-marked readings
    QList<QStringList> levels;                      // the official lists, each in its order
};

// Everything wrong with the list against the references, each problem
// naming the file and, where it has one, the line:
// - the pinyin is a dictionary reading of the word as spoken (一 and 不
//   with their tone changes, a final 儿 joined to the syllable before it),
//   or, for a word the dictionary lacks, a reading of each character;
//   otherwise the line must say why in a note, and a note beside a
//   dictionary reading is stale;
// - each file holds its level's words in the list's order, leaving out
//   only words a lower level already holds, and only the last file may
//   stop before its level's end;
// - each file holds as many words as its first line says.
QStringList hskSourceProblems(const QList<HskSourceLevel>& levels, const HskReferences& references);

// Whether a syllable of the list can be read aloud from the syllable
// recordings. An erhua syllable ("nǎr") counts when the syllable before
// its r does: its own recording is made from that one.
bool hskSyllableRecorded(const QString& syllable);
