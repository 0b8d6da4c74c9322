#include "character_readings.h"

#include "authored_lists.h"
#include "source_files.h"
#include "tables.h"
#include "written_pinyin.h"

#include "platform/errors/app_error.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

bool isNeutral(const QString& reading)
{
    return withoutTone(reading) == reading;
}

bool pointsElsewhere(const QString& sense)
{
    return sense.startsWith(QStringLiteral("variant of")) || sense.startsWith(QStringLiteral("old variant of"))
        || sense.startsWith(QStringLiteral("see ")) || sense.startsWith(QStringLiteral("used in"))
        || sense.contains(QStringLiteral("same as"));
}

// "212.080:le 223.010,223.020:liǎo" → le, liǎo
QStringList standardReadings(const QString& field)
{
    QStringList readings;
    for (const UnihanReading& reading : splitUnihanReadings(field))
        if (!readings.contains(reading.reading))
            readings.append(reading.reading);
    return readings;
}

// "shì(599) sì(401)" → shì: 599, sì: 401
QHash<QString, qint64> spokenCounts(const QString& field)
{
    QHash<QString, qint64> counts;
    for (const UnihanReading& reading : splitUnihanReadings(field))
        counts.insert(reading.reading, reading.count);
    return counts;
}

// The reading counted clearly most: at least twice any other (an uncounted
// one counts nothing); none when two come close.
QString clearLead(const QStringList& readings, const QHash<QString, qint64>& counts)
{
    QString top;
    qint64 first = 0, second = 0;
    for (const QString& reading : readings) {
        const qint64 count = counts.value(reading);
        if (count > first) {
            second = first;
            first = count;
            top = reading;
        } else {
            second = std::max(second, count);
        }
    }
    return first > 0 && first >= 2 * second ? top : QString();
}

QString mainReading(QChar c, const QStringList& readings, const QHash<QString, qint64>& counts,
                    const ReadingUsage& words)
{
    QStringList toned, particles;
    for (const QString& reading : readings) {
        if (!isNeutral(reading))
            toned.append(reading);
        else if (words.isOwnWord(c, reading))
            particles.append(reading);
    }
    if (!particles.isEmpty()) {
        const QString lead = clearLead(toned + particles, counts);
        if (particles.contains(lead))
            return lead;
    }
    // A lone count says nothing about the readings the counter missed, and a
    // reading of one word only (漂 piào in 漂亮) is that word's, not the
    // character's, however often the word is said.
    if (std::count_if(toned.begin(), toned.end(), [&](const QString& r) { return counts.contains(r); }) >= 2)
        if (const QString lead = clearLead(toned, counts); !lead.isEmpty() && words.words(c, lead) >= 2)
            return lead;
    const auto rank = [&](const QString& reading) {
        return std::tuple(!isNeutral(reading), words.words(c, reading), counts.value(reading, -1),
                          words.occurrences(c, reading), -readings.indexOf(reading));
    };
    return *std::max_element(readings.begin(), readings.end(),
                             [&](const QString& a, const QString& b) { return rank(a) < rank(b); });
}

} // namespace

void ReadingUsage::addEntry(const QString& word, const QStringList& syllables, const QStringList& senses,
                            qint64 frequency)
{
    if (syllables.size() != word.size() || syllables.isEmpty() || syllables.first().front().isUpper())
        return; // names, and entries whose syllables do not line up with their characters
    if (word.size() == 1) {
        if (!senses.isEmpty() && !std::any_of(senses.begin(), senses.end(), pointsElsewhere))
            ownWords_[word[0]].insert(markedFromNumbered(syllables.first()));
        return;
    }
    if (frequency <= 0 || (!senses.isEmpty() && pointsElsewhere(senses.first())))
        return;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QString reading = markedFromNumbered(syllables[i]);
        // A word counts once for each way it reads a character, however
        // often it is listed (two traditional forms, 好好 twice 好).
        const QString key = word + u'\t' + word[i] + reading;
        if (reading.isEmpty() || seen_.contains(key))
            continue;
        seen_.insert(key);
        Use& use = uses_[word[i]][reading];
        ++use.words;
        use.occurrences += frequency;
    }
}

int ReadingUsage::words(QChar c, const QString& reading) const
{
    return uses_.value(c).value(reading).words;
}

qint64 ReadingUsage::occurrences(QChar c, const QString& reading) const
{
    return uses_.value(c).value(reading).occurrences;
}

bool ReadingUsage::isOwnWord(QChar c, const QString& reading) const
{
    return ownWords_.value(c).contains(reading);
}

QStringList orderedReadings(QChar c, const UnihanReadings& unihan, const ReadingUsage& words,
                            const std::function<bool(const QString&)>& usable, const QString& chosen)
{
    QStringList readings = standardReadings(unihan.standard);
    if (readings.isEmpty())
        readings = unihan.mandarin.split(u' ', Qt::SkipEmptyParts); // already in its own order of use
    if (!chosen.isEmpty() && !readings.contains(chosen))
        throw AppError(QStringLiteral("The chosen main reading %1 of %2 is not one of its standard readings (%3).")
                           .arg(chosen, QString(c), readings.join(QStringLiteral(", "))));
    readings.removeIf([&](const QString& reading) { return !usable(reading); });
    if (readings.size() < 2 || unihan.standard.isEmpty())
        return readings;
    const QString main = readings.contains(chosen) ? chosen : mainReading(c, readings, spokenCounts(unihan.spoken), words);
    readings.removeOne(main);
    readings.prepend(main);
    return readings;
}

QList<ReviewedLine> reviewedLines(const QString& text, const QString& file, int fields, const QString& shape)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<ReviewedLine> reviewed;
    for (const AuthoredLine& line : authoredLines(text)) {
        const QStringList words = line.text.section(u'#', 0, 0).trimmed().split(blanks);
        if (words.size() < fields + 1 || words[0].size() != 1)
            throw AppError(QStringLiteral("%1:%2: not \"%3\"").arg(file).arg(line.number).arg(shape));
        reviewed.append({words[0][0], words.mid(1, fields - 1), words.mid(fields).join(u' '), line.number});
    }
    return reviewed;
}

QHash<QChar, QString> chosenReadings(const QString& text, const QString& file)
{
    QHash<QChar, QString> chosen;
    for (const ReviewedLine& line : reviewedLines(text, file, 2, QStringLiteral("character, main reading, why")))
        chosen.insert(line.character, line.fields[0]);
    return chosen;
}
