#pragma once

// The character and word tables of the character pages and the HSK page:
// data/xxnr/3500.txt, data/py/dzjm.txt, data/py/hzjm.txt, data/py/ws.txt,
// data/py/py.txt and data/hsk/cs.txt, made from Unihan, a character
// decomposition list, CC-CEDICT and a word frequency list; the HSK table
// from the authored word list (hsk_source.h), checked against CC-CEDICT,
// Unihan and the HSK levels. The sources are read from the sources folder
// (source_files.h).

#include "hsk_source.h"
#include "source_files.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// Everything the tables say about one character.
struct CharacterEntry {
    QChar character;
    QString pinyin;        // the main reading, tone-marked ("hǎo")
    QString stem;          // its recording ("hao3")
    QStringList readings;  // every reading, the main one first
    QString radical;       // as a simplified-character dictionary prints it (氵, 艹, 讠)
    int strokes = 0;
    QString structure;     // 独体, 左右, 上下 …
    QString meaning;       // short English
    QStringList compounds; // up to three words with the character, the most frequent first
};

struct TableData {
    // The common characters first, in study order, then the rest of the
    // general table (they only go into the two pinyin tables).
    QList<CharacterEntry> characters;
    qsizetype commonCount = 0;
    QList<HskEntry> hsk; // from the authored list, not from these sources
    QStringList problems; // what was left out or replaced, for the report
};

// Reads every source under `folder`. `commonCount` is the size wanted; a
// tiny source set may give fewer, which `exact` turns into an error.
// `chosenReadings` are reviewed main readings that override the usage
// sources.
TableData readTableSources(const QString& folder, qsizetype commonCount, bool exact,
                           const QHash<QChar, QString>& chosenReadings = {});

// The dictionary, the characters' readings and the HSK levels under
// `folder`, for checking the authored HSK list.
HskReferences readHskReferences(const QString& folder);

// Every word of the dictionary under `folder` with its readings, each a
// list of tone-marked syllables ("银行" → [yín háng], [yín xíng]).
QHash<QString, QList<QStringList>> dictionaryReadings(const QString& folder);

// The six table files, by relative output path.
QMap<QString, QByteArray> tableFiles(const TableData& data);

// --- pieces, exposed for the tests ----------------------------------------

// A CC-CEDICT syllable ("lu:4", "Zhong1", "r5") as lower-case tone-marked
// pinyin ("lǜ", "zhōng", "er"); empty when it is not a syllable.
QString markedFromNumbered(const QString& numbered);

// A Unihan definition cut down to one or two plain senses.
QString shortMeaning(const QString& definition);

// Every recording stem the syllable recordings hold: each syllable of the
// pinyin tables in tones 0 to 4, ü written "v".
const QSet<QString>& recordedStems();

// The bytes of a table file: the byte-order mark, then the text, scrambled
// or not.
QByteArray tableBytes(const QString& text, bool scrambled);

// The lookups the pages do on the loaded (descrambled) texts; each answers
// nothing when the record is not found where the page would look.
QString readingsLookup(const QString& table, QChar c);             // CharacterReadings
QStringList notesLookup(const QString& table, QChar c);            // CharacterNotes: 5 fields
QString stemLookup(const QString& table, QChar c);                 // WordTable
QString pinyinLookup(const QString& table, QChar c);               // PinyinTable, conversion page rule
QStringList hskLookup(const QString& table, int number);           // HSK: number, word, 4 fields
