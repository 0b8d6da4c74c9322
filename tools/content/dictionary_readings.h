#pragma once

#include "source_files.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the word list (CC-CEDICT) says a word reads: every reading it gives
// whose syllables are syllables, one to each character, names included.
class DictionaryReadings {
public:
    explicit DictionaryReadings(const QList<DictionaryEntry>& entries);

    bool lists(const QString& word) const { return readings_.contains(word); }

    // The problem with a word's tone-marked pinyin, or an empty text when it
    // matches one of the word's readings as the exercises may write it: 一
    // and 不 as spoken or in their own tone, and neutral tones the list
    // lacks (PinyinMatch::Lenient).
    QString problem(const QString& word, const QString& pinyin) const;

private:
    QHash<QString, QList<QStringList>> readings_;
};
