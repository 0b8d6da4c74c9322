#pragma once

// How the course writes a word's pinyin against how the dictionary reads
// it: the rules every check of written pinyin shares.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A tone-marked syllable without its tone mark ("lǜ" → "lü"); a syllable in
// the neutral tone is its own toneless form.
QString withoutTone(const QString& syllable);

// 一 and 不 change their tone before another syllable as spoken.
bool changesToneInSpeech(QChar c);

// A syllable read as the r of the one before it ("nǎr", not "ér").
bool isErhua(const QString& syllable);

// The syllables of a written pinyin, each with the characters it reads:
// one each, but an erhua syllable reads its character and the 儿 after it.
// Empty when they do not pair up.
QList<std::pair<QString, QString>> syllableUnits(const QString& word, const QString& pinyin);

// A dictionary reading (numbered syllables, "r5" for an erhua 儿) as it is
// written when spoken: 一 and 不 with the tone they take before the next
// syllable (yí and bú before a fourth tone, yì before the others), and the
// 儿 joined to the syllable before it. Tone-marked, lower case; empty when
// the reading does not fit the word.
QStringList spokenReading(const QString& word, const QStringList& numbered);

// How closely a written pinyin must follow a dictionary reading.
enum class PinyinMatch {
    // Exactly as spoken, neutral tones as the dictionary gives them.
    Spoken,
    // Also 一 and 不 in their own tone, and a syllable after the first in
    // the neutral tone where the dictionary gives a full one: it leaves out
    // many neutral tones the standard dictionaries mark.
    Lenient,
};

// Whether the written syllables (tone-marked) say what the dictionary
// reading says.
bool writtenAsRead(const QString& word, const QStringList& written, const QStringList& numbered, PinyinMatch match);
