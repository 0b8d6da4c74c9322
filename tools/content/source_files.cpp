#include "source_files.h"

#include "platform/errors/app_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString sourcePath(const QString& folder, const QString& relativePath)
{
    const QString installed = folder + QLatin1Char('/') + relativePath;
    const QString packages = QStringLiteral("node_modules/");
    if (QFileInfo::exists(installed) || !relativePath.startsWith(packages))
        return installed;
    return folder + QLatin1Char('/') + relativePath.mid(packages.size());
}

// "U+4E00" → 一; null for anything else.
QChar codePoint(QStringView text)
{
    bool ok = false;
    const uint value = text.startsWith(u"U+") ? text.mid(2).toUInt(&ok, 16) : 0;
    return ok && value > 0 && value <= 0xFFFF ? QChar(char16_t(value)) : QChar();
}

// The text of a data package's template string (module.exports = `…`):
// its first line follows the opening backtick and its last runs into the
// closing one. The whole text when it holds none.
QStringView templateBody(const QString& text)
{
    const qsizetype open = text.indexOf(u'`');
    if (open < 0)
        return text;
    const qsizetype close = text.indexOf(u'`', open + 1);
    return QStringView(text).mid(open + 1, close < 0 ? -1 : close - open - 1);
}

} // namespace

QString readSource(const QString& folder, const QString& relativePath)
{
    QFile file(sourcePath(folder, relativePath));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the source \"%1\". %2 (run scripts/deps to install the data packages)")
                           .arg(file.fileName(), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

QList<DictionaryEntry> parseDictionary(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\S+) (\S+) \[([^\]]*)\] /(.*)/\s*$)"));
    QList<DictionaryEntry> entries;
    for (const QStringView line : templateBody(text).split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            entries.append({match.captured(2), match.captured(3).split(u' ', Qt::SkipEmptyParts),
                            match.captured(4).split(u'/', Qt::SkipEmptyParts), match.captured(1)});
    }
    return entries;
}

QList<DictionaryEntry> readDictionary(const QString& folder)
{
    return parseDictionary(readSource(folder, SourcePaths().dictionary));
}

QList<QStringList> alsoPronounced(const DictionaryEntry& entry)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\balso pr\. \[([^\]]+)\])"));
    QList<QStringList> readings;
    for (const QString& sense : entry.senses)
        if (const QRegularExpressionMatch m = pattern.match(sense); m.hasMatch())
            readings.append(m.captured(1).split(u' ', Qt::SkipEmptyParts));
    return readings;
}

QHash<QString, qint64> parseWordFrequencies(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\S+)\t(\d+)\s*$)"));
    QHash<QString, qint64> counts;
    for (const QStringView line : templateBody(text).split(u'\n'))
        if (const QRegularExpressionMatch match = pattern.match(line); match.hasMatch())
            counts.insert(match.captured(1), match.captured(2).toLongLong());
    return counts;
}

QHash<QString, qint64> readWordFrequencies(const QString& folder)
{
    const QString path = SourcePaths().wordFrequency;
    QHash<QString, qint64> counts = parseWordFrequencies(readSource(folder, path));
    if (counts.isEmpty())
        throw AppError(QStringLiteral("The source \"%1\" under \"%2\" holds no \"word<TAB>count\" lines.").arg(path, folder));
    return counts;
}

UnihanFields parseUnihan(const QString& text, const QSet<QString>& fields)
{
    UnihanFields values;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QList<QStringView> columns = line.trimmed().split(u'\t');
        if (columns.size() != 3 || !fields.contains(columns[1].toString()))
            continue;
        if (const QChar c = codePoint(columns[0]); !c.isNull())
            values[columns[1].toString()].insert(c, columns[2].trimmed().toString());
    }
    return values;
}

UnihanFields readUnihanFields(const QString& folder, const QString& relativePath, const QSet<QString>& fields)
{
    return parseUnihan(readSource(folder, relativePath), fields);
}

QList<UnihanReading> splitUnihanReadings(const QString& value)
{
    static const QRegularExpression counted(QStringLiteral(R"(^(.*)\((\d+)\)$)"));
    QList<UnihanReading> readings;
    for (const QStringView token : QStringView(value).split(u' ', Qt::SkipEmptyParts)) {
        // What comes before a colon is where a dictionary lists the reading.
        for (const QStringView reading : token.mid(token.indexOf(u':') + 1).split(u',', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = counted.match(reading);
            const QString plain = m.hasMatch() ? m.captured(1) : reading.toString();
            readings.append({plain.normalized(QString::NormalizationForm_C), m.hasMatch() ? m.captured(2).toLongLong() : 0});
        }
    }
    return readings;
}
