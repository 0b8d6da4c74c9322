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

const QString NoteMark = QStringLiteral("注：");

// Applies a poem's corrections to its title, poet and lines; a correction
// that finds nothing has gone stale with a new source and must be reviewed.
void correct(QString& title, QString& poet, QString& lines, int number, const QList<PoemCorrection>& corrections)
{
    for (const PoemCorrection& correction : corrections) {
        if (correction.poem != number)
            continue;
        bool found = false;
        for (QString* text : {&title, &poet, &lines}) {
            found = found || text->contains(correction.found);
            text->replace(correction.found, correction.replacement);
        }
        if (!found)
            throw ReadingSourceError(QStringLiteral("%1: poem %2 has no \"%3\" (update or remove the correction)")
                                         .arg(correction.where)
                                         .arg(number)
                                         .arg(correction.found));
    }
}

struct PoemBody {
    QStringList lines;
    QStringList notes;
};

// Takes the source's notes out of the lines (joined by "\n"): each runs
// from "(" or "（" to the next ")" or "）", over line breaks where the
// source split it; a line that held only a note goes with it.
PoemBody withoutNotes(const QString& text, const QString& where)
{
    static const QRegularExpression note(QStringLiteral("[ \t\u3000]*[(（]([^)）]*)[)）]"));
    PoemBody body;
    for (QRegularExpressionMatchIterator it = note.globalMatch(text); it.hasNext();)
        body.notes.append(it.next().captured(1).remove(u'\n').trimmed());
    const QString rest = QString(text).remove(note);
    if (rest.contains(u'(') || rest.contains(u'（'))
        throw ReadingSourceError(where + QStringLiteral(" has a note that is never closed"));
    for (const QString& line : rest.split(u'\n'))
        if (!isBlank(line))
            body.lines.append(line.trimmed());
    return body;
}

ReadingRecord poemRecord(const QJsonObject& poem, int number, const QString& where, const SimplifiedConverter& simplified,
                         const QList<PoemCorrection>& corrections, int& movedNotes)
{
    QString title = simplified(requiredText(poem, QStringLiteral("chapter"), where));
    QString poet = simplified(requiredText(poem, QStringLiteral("author"), where));
    QStringList verses;
    for (const QJsonValue verse : requiredArray(poem, QStringLiteral("paragraphs"), where)) {
        if (!verse.isString() || isBlank(verse.toString()))
            throw ReadingSourceError(QStringLiteral("%1 has a line that is not text").arg(where));
        checkCharacters(verse.toString(), QString(), where);
        verses.append(verse.toString().trimmed());
    }
    QString lines = simplified(verses.join(u'\n'));
    correct(title, poet, lines, number, corrections);
    const PoemBody body = withoutNotes(lines, where);
    QString text = title + LineBreak + poet + LineBreak + LineBreak + body.lines.join(LineBreak);
    for (qsizetype i = 0; i < body.notes.size(); ++i)
        text += (i == 0 ? LineBreak + LineBreak : LineBreak) + NoteMark + body.notes[i];
    movedNotes += int(body.notes.size());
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

QList<PoemCorrection> parsePoemCorrections(const QByteArray& bytes, const QString& fileName)
{
    const auto text = [](const QString& field) { return field.trimmed().replace(QStringLiteral("\\n"), QStringLiteral("\n")); };
    QList<PoemCorrection> corrections;
    int number = 0;
    for (const QString& line : lines(decodeUtf8(bytes, fileName))) {
        ++number;
        const QString where = QStringLiteral("%1 line %2").arg(fileName).arg(number);
        if (isBlank(line) || line.trimmed().startsWith(u'#'))
            continue;
        checkCharacters(line, QString(), where);
        const QStringList fields = line.split(u'|');
        if (fields.size() != 4)
            throw ReadingSourceError(where + QStringLiteral(": not \"poem | found | replacement | reason\""));
        bool ok = false;
        const int poem = fields[0].trimmed().toInt(&ok);
        if (!ok || poem < 1)
            throw ReadingSourceError(QStringLiteral("%1: \"%2\" is not a poem number").arg(where, fields[0].trimmed()));
        const PoemCorrection correction{poem, text(fields[1]), text(fields[2]), fields[3].trimmed(), where};
        if (correction.found.isEmpty())
            throw ReadingSourceError(where + QStringLiteral(": a correction that finds nothing"));
        if (correction.reason.isEmpty())
            throw ReadingSourceError(where + QStringLiteral(": a correction without its reason"));
        corrections.append(correction);
    }
    return corrections;
}

QList<ReadingRecord> parsePoems(const QByteArray& json, const QString& fileName, const QList<PoemCorrection>& corrections,
                                int* movedNotes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw ReadingSourceError(QStringLiteral("%1: not JSON (%2 at byte %3)").arg(fileName, error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw ReadingSourceError(fileName + QStringLiteral(": not a collection of poems"));

    const SimplifiedConverter simplified;
    QList<ReadingRecord> poems;
    int notes = 0;
    for (const QJsonValue group : requiredArray(document.object(), QStringLiteral("content"), fileName)) {
        const QString groupWhere = QStringLiteral("%1, group %2").arg(fileName).arg(group[QStringLiteral("type")].toString());
        for (const QJsonValue poem : requiredArray(group.toObject(), QStringLiteral("content"), groupWhere)) {
            const int number = int(poems.size()) + 1;
            poems.append(poemRecord(poem.toObject(), number, QStringLiteral("%1: poem %2").arg(fileName).arg(number),
                                    simplified, corrections, notes));
        }
    }
    for (const PoemCorrection& correction : corrections)
        if (correction.poem > poems.size())
            throw ReadingSourceError(QStringLiteral("%1: there is no poem %2").arg(correction.where).arg(correction.poem));
    if (movedNotes)
        *movedNotes = notes;
    return poems;
}

ReadingSources readReadingSources(const QString& readingFolder, const QString& poemsFile, bool correctPoems)
{
    const auto path = [&](const char* name) { return readingFolder + u'/' + QLatin1String(name); };
    ReadingSources sources;
    sources.idioms = parseTitledRecords(readFile(path("idiom_stories.txt")), path("idiom_stories.txt"));
    sources.jokes = parseTitledRecords(readFile(path("jokes.txt")), path("jokes.txt"), QStringLiteral("[]"));
    sources.tongueTwisters = parseTongueTwisters(readFile(path("tongue_twisters.txt")), path("tongue_twisters.txt"));
    QList<PoemCorrection> corrections;
    if (correctPoems)
        corrections = parsePoemCorrections(readFile(path("poem_corrections.txt")), path("poem_corrections.txt"));
    sources.poemCorrections = int(corrections.size());
    sources.poems = parsePoems(readFile(poemsFile, QStringLiteral(" (run scripts/deps to install the data packages)")),
                               poemsFile, corrections, &sources.movedNotes);
    return sources;
}
