#pragma once

// Checks of the characters' readings against sources the tables were not
// made from:
//  - every main reading against a second opinion, the npm package
//    pinyin-pro, run through node by tools/content/reading_opinion.js; a
//    disagreement stands only when a reviewed list of exceptions explains it;
//  - every word the course writes with pinyin (pronunciation notes, picture
//    cards, polyphone list, HSK words) against the table's main reading, or
//    else against another standard reading the word's own dictionary entry
//    confirms.

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

struct ReadingOpinion {
    QString main;        // the reading pinyin-pro gives the character alone
    QStringList readings; // every reading it knows
};

// pinyin-pro's readings of `characters`, from node running our script
// against the package in `sourcesFolder`. Raises an error when node, the
// script or the package fails.
QHash<QChar, ReadingOpinion> secondOpinion(const QString& sourcesFolder, const QString& characters);

// The script's output: "了<tab>liǎo<tab>le liǎo" per line. Raises an error on
// a line of another shape.
QHash<QChar, ReadingOpinion> parseOpinions(const QString& output);

// One reviewed disagreement: "了 le liǎo why …" (character, our reading,
// pinyin-pro's, the reason).
struct ReadingException {
    QChar character;
    QString ours, theirs, reason;
    int line = 0;
};

// The exceptions file; blank lines and lines from "#" on are comments.
// Raises an error naming file and line for a line without all four fields.
QList<ReadingException> parseReadingExceptions(const QString& text, const QString& file);

// The failures: a main reading that differs from pinyin-pro's with no
// exception for it, and an exception that no longer describes a
// disagreement of a character checked here.
QStringList compareWithOpinions(const QList<std::pair<QChar, QString>>& mainReadings,
                                const QHash<QChar, ReadingOpinion>& opinions, const QList<ReadingException>& exceptions,
                                const QString& exceptionsFile);

// A word the course writes with its pinyin (syllables separated by
// blanks), and where: "file:line".
struct WrittenWord {
    QString word, pinyin, where;
    // A reviewed note beside the word explains its reading: another standard
    // reading of a character then needs no dictionary entry to confirm it.
    bool reviewed = false;
};

// The example words of the pronunciation notes: "[妈妈mā_ma,大厦dà_shà]".
QList<WrittenWord> noteWords(const QString& text, const QString& file);
// Picture cards: "Chinese,English,pinyin,emoji".
QList<WrittenWord> cardWords(const QString& text, const QString& file);
// The polyphone list: "2(bǔ)占卜[zhān bǔ]卜卦[bǔ guà](bo)萝卜[luó bo](".
QList<WrittenWord> polyphoneWords(const QString& text, const QString& file);

// What the words are checked against.
struct ReadingReference {
    std::function<QString(QChar)> mainReading;        // empty for a character the tables lack
    std::function<QStringList(QChar)> readings;       // its standard readings
    QHash<QString, QList<QStringList>> dictionary;    // word → its readings, tone-marked syllables
    // A tiny dictionary lacks most of the course's words: a polyphone in a
    // word it does not hold is then left unjudged rather than failed.
    bool dictionaryIsComplete = true;
};

// One failure per word whose pinyin reads a character otherwise than the
// tables, beyond neutral tones in words and the tone changes of 一 and 不.
QStringList readingDisagreements(const QList<WrittenWord>& words, const ReadingReference& reference);
