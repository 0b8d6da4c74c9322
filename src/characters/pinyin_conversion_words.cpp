#include "characters/pinyin_conversion_words.h"

#include "content/app_dir.h"
#include "content/text_readers.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace {

constexpr QChar Tab = QLatin1Char('\t');
constexpr QChar Space = QLatin1Char(' ');
// Longer than any syllable ("zhuàng" is six units).
constexpr qsizetype LongestSyllable = 7;

bool isPinyinLetter(QChar c)
{
    static const QString marked = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü");
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || marked.contains(c);
}

bool isSyllable(QStringView syllable)
{
    if (syllable.isEmpty() || syllable.size() > LongestSyllable)
        return false;
    for (const QChar c : syllable)
        if (!isPinyinLetter(c))
            return false;
    return NumberedSyllable(syllable.toString()).has_value();
}

// Why a line's fields do not make a word; empty when they do. A list holds
// few distinct syllables: each is checked once and remembered.
QString fieldProblem(QStringView word, QStringView count, QStringView reading, QSet<QStringView>& syllablesSeen)
{
    if (word.isEmpty())
        return QStringLiteral("no word");
    for (const QChar c : word)
        if (!isWordCharacter(c))
            return QStringLiteral("\"%1\" is not a Chinese character").arg(c);
    bool ok = false;
    if (count.toLongLong(&ok) < 0 || !ok)
        return QStringLiteral("the count \"%1\" is not a whole number").arg(count);
    if (word.size() == 1 && reading.isEmpty())
        return {};
    const qsizetype syllables = reading.count(Space) + 1;
    if (syllables != word.size())
        return QStringLiteral("%1 syllables for %2 characters").arg(syllables).arg(word.size());
    for (const QStringView syllable : reading.tokenize(Space)) {
        if (syllablesSeen.contains(syllable))
            continue;
        if (!isSyllable(syllable))
            return QStringLiteral("\"%1\" is not a syllable").arg(syllable);
        syllablesSeen.insert(syllable);
    }
    return {};
}

} // namespace

bool isWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF);
}

QString conversionWordLine(const QString& word, qint64 count, const QStringList& syllables)
{
    return word + Tab + QString::number(count) + Tab + syllables.join(Space);
}

ConversionWords ConversionWords::read(const QByteArray& bytes)
{
    ConversionWords words;
    words.text_ = decodeText(bytes);
    QSet<QStringView> syllablesSeen;
    words.entries_.reserve(words.text_.count(QLatin1Char('\n')) + 1);
    int number = 0;
    for (QStringView line : QStringView(words.text_).split(QLatin1Char('\n'))) {
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QList<QStringView> fields = line.split(Tab);
        QString problem = fields.size() == 3 ? fieldProblem(fields[0], fields[1], fields[2], syllablesSeen)
                                             : QStringLiteral("%1 fields, not 3").arg(fields.size());
        if (problem.isEmpty()) {
            // One hash lookup a line: a new entry still has no count.
            Entry& entry = words.entries_[fields[0]];
            if (entry.count < 0) {
                entry = {fields[1].toLongLong(), fields[2]};
                words.longest_ = std::max(words.longest_, fields[0].size());
                continue;
            }
            problem = QStringLiteral("\"%1\" is listed twice").arg(fields[0]);
        }
        words.problems_.append({number, problem});
    }
    return words;
}

QStringList ConversionWords::syllables(QStringView word) const
{
    const auto found = entries_.constFind(word);
    if (found == entries_.constEnd() || found->reading.isEmpty())
        return {};
    QStringList syllables;
    for (const QStringView syllable : found->reading.split(Space))
        syllables.append(syllable.toString());
    return syllables;
}

bool ConversionWords::isWord(QStringView text) const
{
    const auto found = entries_.constFind(text);
    return found != entries_.constEnd() && !found->reading.isEmpty();
}

double ConversionWords::weight(QStringView text) const
{
    // Counts multiply along a cut, so their logarithms add.
    const auto found = entries_.constFind(text);
    return found == entries_.constEnd() ? 0.0 : std::log1p(double(found->count));
}

QStringList ConversionWords::readingsOf(QStringView stretch) const
{
    // best[end] is the best cut of the first `end` units: fewest pieces, then
    // most weight. Of equally good last pieces the longest is kept, which
    // favours the cut that reads a stretch from its end.
    struct Cut {
        qsizetype pieces = 0;
        double weight = 0;
        qsizetype lastStart = 0;
    };
    const qsizetype n = stretch.size();
    QList<Cut> best(n + 1);
    for (qsizetype end = 1; end <= n; ++end) {
        Cut& chosen = best[end];
        chosen.pieces = -1;
        for (qsizetype start = std::max<qsizetype>(0, end - longest_); start < end; ++start) {
            const QStringView piece = stretch.sliced(start, end - start);
            if (piece.size() > 1 && !isWord(piece))
                continue;
            const Cut candidate{best[start].pieces + 1, best[start].weight + weight(piece), start};
            if (chosen.pieces < 0 || candidate.pieces < chosen.pieces
                || (candidate.pieces == chosen.pieces && candidate.weight > chosen.weight))
                chosen = candidate;
        }
    }
    QStringList readings(n);
    for (qsizetype end = n; end > 0; end = best[end].lastStart) {
        const qsizetype start = best[end].lastStart;
        const QStringList syllables = this->syllables(stretch.sliced(start, end - start));
        for (qsizetype k = 0; k < syllables.size(); ++k)
            readings[start + k] = syllables[k];
    }
    return readings;
}

const ConversionWords& conversionWords()
{
    static QString loadedFrom;
    static ConversionWords words;
    const QString path = contentPath(ConversionWordsPath);
    if (path != loadedFrom) {
        QByteArray bytes;
        if (QFileInfo(path).isFile()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw fileOpenError(path, file.errorString());
            bytes = file.readAll();
        }
        words = ConversionWords::read(bytes);
        loadedFrom = path;
    }
    return words;
}
