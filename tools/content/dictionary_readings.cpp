#include "dictionary_readings.h"

#include "tables.h"

#include "pinyin/speak_pinyin.h"

namespace {

// A word list syllable ("Lu:4", "r5") as a recording stem ("lv4", "er0").
QString stemOfNumbered(const QString& numbered)
{
    return NumberedSyllable(markedFromNumbered(numbered)).value_or(QString());
}

QString stemOfMarked(const QString& marked)
{
    return NumberedSyllable(marked).value_or(QString()).toLower();
}

QChar toneOf(const QString& stem)
{
    return stem.isEmpty() ? QChar() : stem.back();
}

// Whether our syllable at `index` says what the list's does.
bool syllableMatches(const QString& word, const QStringList& ours, const QStringList& listed, qsizetype index)
{
    const QString& mine = ours[index];
    const QString& theirs = listed[index];
    if (mine == theirs)
        return true;
    if (mine.chopped(1) != theirs.chopped(1))
        return false;
    if (index > 0 && toneOf(mine) == u'0')
        return true;
    // 一 and 不 change tone before another syllable as spoken: rising
    // before a falling tone, 一 falling before the others.
    const bool changes = (word[index] == u'一' || word[index] == u'不') && index + 1 < ours.size();
    if (!changes)
        return false;
    const QChar next = toneOf(ours[index + 1]);
    const QChar spoken = next == u'4' ? u'2' : (word[index] == u'一' ? u'4' : toneOf(theirs));
    return toneOf(mine) == spoken;
}

bool readingMatches(const QString& word, const QStringList& ours, const QStringList& listed)
{
    if (listed.size() != ours.size())
        return false;
    for (qsizetype i = 0; i < ours.size(); ++i)
        if (!syllableMatches(word, ours, listed, i))
            return false;
    return true;
}

} // namespace

DictionaryReadings::DictionaryReadings(const QList<DictionaryEntry>& entries)
{
    for (const DictionaryEntry& entry : entries) {
        QStringList stems;
        for (const QString& syllable : entry.syllables)
            stems.append(stemOfNumbered(syllable));
        if (!stems.isEmpty() && !stems.contains(QString()))
            readings_[entry.simplified].append(stems);
    }
}

QString DictionaryReadings::problem(const QString& word, const QString& pinyin) const
{
    const auto found = readings_.constFind(word);
    if (found == readings_.constEnd())
        return QStringLiteral("\"%1\" is not in the word list").arg(word);
    QStringList ours;
    for (const QString& syllable : pinyin.split(u' '))
        ours.append(stemOfMarked(syllable));
    QStringList listed;
    for (const QStringList& reading : *found) {
        if (readingMatches(word, ours, reading))
            return {};
        listed.append(reading.join(u' '));
    }
    return QStringLiteral("\"%1\" reads \"%2\" but the word list has %3").arg(word, pinyin, listed.join(QStringLiteral(" or ")));
}
