#include "reading_sources.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringList>

#include <opencc/opencc.h>

#include <algorithm>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString TitleMark = QStringLiteral("##");

QString decodeUtf8(const QByteArray& bytes, const QString& fileName)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw ReadingSourceError(QStringLiteral("%1: the file is not valid UTF-8").arg(fileName));
    return text;
}

QStringList lines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList result = text.split(breaks);
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// Blank lines around a block of text mean nothing.
QStringList trimmedBlock(QStringList block)
{
    while (!block.isEmpty() && isBlank(block.first()))
        block.removeFirst();
    while (!block.isEmpty() && isBlank(block.last()))
        block.removeLast();
    return block;
}

// Control characters would end a text early (NUL) or break a line where the
// author meant none; a tab is allowed.
void checkCharacters(const QString& line, const QString& forbidden, const QString& where)
{
    for (const QChar c : line) {
        if (c.category() == QChar::Other_Control && c != u'\t')
            throw ReadingSourceError(QStringLiteral("%1: control character U+%2")
                                         .arg(where)
                                         .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        if (forbidden.contains(c))
            throw ReadingSourceError(QStringLiteral("%1: \"%2\" is not allowed here").arg(where, c));
    }
}

struct OpenRecord {
    QString title;
    int line = 0;
    QStringList body;
};

ReadingRecord finished(const OpenRecord& record, const QString& fileName)
{
    const QStringList body = trimmedBlock(record.body);
    if (body.isEmpty())
        throw ReadingSourceError(
            QStringLiteral("%1 line %2: the record \"%3\" has no text").arg(fileName).arg(record.line).arg(record.title));
    return {record.title, record.title + LineBreak + LineBreak + body.join(LineBreak)};
}

// Converts traditional characters to simplified ones with OpenCC.
class SimplifiedConverter {
public:
    SimplifiedConverter() : handle_(opencc_open(OPENCC_DEFAULT_CONFIG_TRAD_TO_SIMP))
    {
        if (handle_ == reinterpret_cast<opencc_t>(-1))
            throw ReadingSourceError(QStringLiteral("OpenCC cannot load %1: %2 (run scripts/deps)")
                                         .arg(QLatin1String(OPENCC_DEFAULT_CONFIG_TRAD_TO_SIMP),
                                              QString::fromUtf8(opencc_error())));
    }
    ~SimplifiedConverter() { opencc_close(handle_); }
    SimplifiedConverter(const SimplifiedConverter&) = delete;
    SimplifiedConverter& operator=(const SimplifiedConverter&) = delete;

    QString operator()(const QString& text) const
    {
        const QByteArray input = text.toUtf8();
        char* output = opencc_convert_utf8(handle_, input.constData(), size_t(input.size()));
        if (!output)
            throw ReadingSourceError(QStringLiteral("OpenCC cannot convert \"%1\": %2").arg(text, QString::fromUtf8(opencc_error())));
        const QString converted = QString::fromUtf8(output);
        opencc_convert_utf8_free(output);
        return converted;
    }

private:
    opencc_t handle_;
};

QString requiredText(const QJsonObject& object, const QString& key, const QString& where)
{
    const QString value = object.value(key).toString().trimmed();
    if (value.isEmpty())
        throw ReadingSourceError(QStringLiteral("%1 has no \"%2\" text").arg(where, key));
    checkCharacters(value, QString(), where);
    return value;
}

QJsonArray requiredArray(const QJsonObject& object, const QString& key, const QString& where)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray() || value.toArray().isEmpty())
        throw ReadingSourceError(QStringLiteral("%1 has no \"%2\" list").arg(where, key));
    return value.toArray();
}

ReadingRecord poemRecord(const QJsonObject& poem, const QString& where, const SimplifiedConverter& simplified)
{
    const QString title = simplified(requiredText(poem, QStringLiteral("chapter"), where));
    const QString poet = simplified(requiredText(poem, QStringLiteral("author"), where));
    QStringList verses;
    for (const QJsonValue verse : requiredArray(poem, QStringLiteral("paragraphs"), where)) {
        if (!verse.isString() || isBlank(verse.toString()))
            throw ReadingSourceError(QStringLiteral("%1 has a line that is not text").arg(where));
        checkCharacters(verse.toString(), QString(), where);
        verses.append(verse.toString().trimmed());
    }
    const QString text = title + LineBreak + poet + LineBreak + LineBreak + simplified(verses.join(LineBreak));
    return {u'(' + poet + u')' + title, text};
}

QByteArray readFile(const QString& path, const QString& hint = QString())
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadingSourceError(QStringLiteral("Cannot read \"%1\": %2%3").arg(path, file.errorString(), hint));
    return file.readAll();
}

} // namespace

QList<ReadingRecord> parseTitledRecords(const QByteArray& bytes, const QString& fileName, const QString& forbidden)
{
    QList<ReadingRecord> records;
    QHash<QString, int> titleLines;
    OpenRecord open;
    int number = 0;
    for (const QString& line : lines(decodeUtf8(bytes, fileName))) {
        ++number;
        const QString where = QStringLiteral("%1 line %2").arg(fileName).arg(number);
        checkCharacters(line, forbidden, where);
        if (!line.startsWith(TitleMark)) {
            if (open.line == 0 && !isBlank(line))
                throw ReadingSourceError(where + QStringLiteral(": text before the first \"## title\" line"));
            open.body.append(line);
            continue;
        }
        if (open.line != 0)
            records.append(finished(open, fileName));
        const QString title = line.mid(TitleMark.size()).trimmed();
        if (title.isEmpty())
            throw ReadingSourceError(where + QStringLiteral(": a record without a title"));
        if (titleLines.contains(title))
            throw ReadingSourceError(
                QStringLiteral("%1: the title \"%2\" is already used on line %3").arg(where, title).arg(titleLines[title]));
        titleLines.insert(title, number);
        open = {title, number, {}};
    }
    if (open.line == 0)
        throw ReadingSourceError(fileName + QStringLiteral(": no records (each record starts with a line \"## title\")"));
    records.append(finished(open, fileName));
    return records;
}

QString parseTongueTwisters(const QByteArray& bytes, const QString& fileName)
{
    const QStringList text = trimmedBlock(lines(decodeUtf8(bytes, fileName)));
    for (int i = 0; i < text.size(); ++i)
        checkCharacters(text[i], QString(), QStringLiteral("%1 line %2").arg(fileName).arg(i + 1));
    for (const QString& heading : {QStringLiteral("【声母】"), QStringLiteral("【韵母】")})
        if (!text.contains(heading))
            throw ReadingSourceError(QStringLiteral("%1: no heading line \"%2\"").arg(fileName, heading));
    return text.join(LineBreak);
}

QList<ReadingRecord> parsePoems(const QByteArray& json, const QString& fileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw ReadingSourceError(QStringLiteral("%1: not JSON (%2 at byte %3)").arg(fileName, error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw ReadingSourceError(fileName + QStringLiteral(": not a collection of poems"));

    const SimplifiedConverter simplified;
    QList<ReadingRecord> poems;
    for (const QJsonValue group : requiredArray(document.object(), QStringLiteral("content"), fileName)) {
        const QString groupWhere = QStringLiteral("%1, group %2").arg(fileName).arg(group[QStringLiteral("type")].toString());
        for (const QJsonValue poem : requiredArray(group.toObject(), QStringLiteral("content"), groupWhere))
            poems.append(poemRecord(poem.toObject(), QStringLiteral("%1: poem %2").arg(fileName).arg(poems.size() + 1),
                                    simplified));
    }
    return poems;
}

ReadingSources readReadingSources(const QString& readingFolder, const QString& poemsFile)
{
    const auto path = [&](const char* name) { return readingFolder + u'/' + QLatin1String(name); };
    ReadingSources sources;
    sources.idioms = parseTitledRecords(readFile(path("idiom_stories.txt")), path("idiom_stories.txt"));
    sources.jokes = parseTitledRecords(readFile(path("jokes.txt")), path("jokes.txt"), QStringLiteral("[]"));
    sources.tongueTwisters = parseTongueTwisters(readFile(path("tongue_twisters.txt")), path("tongue_twisters.txt"));
    sources.poems = parsePoems(readFile(poemsFile, QStringLiteral(" (run scripts/deps to install the data packages)")),
                               poemsFile);
    return sources;
}
