#include "dictionary_readings.h"

#include "tables.h"
#include "written_pinyin.h"

DictionaryReadings::DictionaryReadings(const QList<DictionaryEntry>& entries)
{
    for (const DictionaryEntry& entry : entries)
        if (!spokenReading(entry.simplified, entry.syllables).isEmpty())
            readings_[entry.simplified].append(entry.syllables);
}

QString DictionaryReadings::problem(const QString& word, const QString& pinyin) const
{
    const auto found = readings_.constFind(word);
    if (found == readings_.constEnd())
        return QStringLiteral("\"%1\" is not in the word list").arg(word);
    const QStringList written = pinyin.toLower().split(u' ');
    QStringList listed;
    for (const QStringList& reading : *found) {
        if (writtenAsRead(word, written, reading, PinyinMatch::Lenient))
            return {};
        listed.append(reading.join(u' '));
    }
    return QStringLiteral("\"%1\" reads \"%2\" but the word list has %3").arg(word, pinyin, listed.join(QStringLiteral(" or ")));
}
