#pragma once

#include "source_files.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the word list (CC-CEDICT) says a word reads: every reading it gives,
// each as recording stems ("zhi1 shi0" → {"zhi1", "shi0"}), names included.
class DictionaryReadings {
public:
    explicit DictionaryReadings(const QList<DictionaryEntry>& entries);

    bool lists(const QString& word) const { return readings_.contains(word); }

    // The problem with a word's tone-marked pinyin, or an empty text when it
    // matches one of the word's readings. A syllable also matches when it
    // is 一 or 不 with the tone change of speech (yí, yì, bú), or when it is
    // written in the neutral tone after the first syllable where the list
    // gives a full tone: the list leaves out many neutral tones that the
    // standard dictionaries mark.
    QString problem(const QString& word, const QString& pinyin) const;

private:
    QHash<QString, QList<QStringList>> readings_;
};
