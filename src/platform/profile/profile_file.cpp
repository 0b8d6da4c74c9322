#include "platform/profile/profile_file.h"

#include "platform/errors/app_error.h"
#include "platform/files/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <optional>

// The file is handled as lines of stored bytes, so that a write changes the
// one line it is about and keeps every other line exactly as it was:
// comments, lines we do not understand, the learner's own spacing and line
// breaks, and the file's encoding. A file that opens with a UTF-16 mark (as
// the system's profile functions read and some editors save) is UTF-16 in
// that byte order; any other file is read as UTF-8.

namespace {

enum class Encoding { Utf8, Utf16LE, Utf16BE };

struct EncodingMark {
    Encoding encoding;
    QByteArray mark;
};

const EncodingMark Marks[] = {{Encoding::Utf8, QByteArray("\xEF\xBB\xBF")},
                              {Encoding::Utf16LE, QByteArray("\xFF\xFE")},
                              {Encoding::Utf16BE, QByteArray("\xFE\xFF")}};

qsizetype unitWidth(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? 1 : 2;
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes);
    // Unit by unit, so that nothing (a stray mark, a lone surrogate) is
    // dropped or changed on the way.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto first = uchar(bytes[2 * i]);
        const auto second = uchar(bytes[2 * i + 1]);
        text[i] = QChar(encoding == Encoding::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second));
    }
    return text;
}

QByteArray encode(const QString& text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes.append(encoding == Encoding::Utf16LE ? low : high);
        bytes.append(encoding == Encoding::Utf16LE ? high : low);
    }
    return bytes;
}

struct Line {
    QByteArray bytes;   // as stored, without its line break
    QByteArray lineEnd; // as stored: LF, CR LF, or nothing at the end of the file
    QString text;       // decoded, for matching
};

struct ProfileLines {
    Encoding encoding = Encoding::Utf8;
    QByteArray mark;
    QList<Line> lines;
    QByteArray lineBreak; // for lines the write adds: the file's first one

    Line newLine(const QString& text) const { return {encode(text, encoding), lineBreak, text}; }
};

QList<Line> splitLines(QByteArrayView body, Encoding encoding)
{
    const QByteArray lf = encode(QStringLiteral("\n"), encoding);
    const QByteArray cr = encode(QStringLiteral("\r"), encoding);
    const qsizetype width = lf.size();
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at + width <= body.size(); at += width) {
        if (body.sliced(at, width) != lf)
            continue;
        const bool crBefore = at - start >= width && body.sliced(at - width, width) == cr;
        const qsizetype end = crBefore ? at - width : at;
        const QByteArray bytes = body.sliced(start, end - start).toByteArray();
        lines.append({bytes, body.sliced(end, at + width - end).toByteArray(), decode(bytes, encoding)});
        start = at + width;
    }
    if (start < body.size()) {
        const QByteArray bytes = body.sliced(start).toByteArray();
        lines.append({bytes, QByteArray(), decode(bytes, encoding)});
    }
    return lines;
}

ProfileLines splitProfile(const QByteArray& bytes)
{
    ProfileLines profile;
    for (const EncodingMark& known : Marks) {
        if (bytes.startsWith(known.mark)) {
            profile.encoding = known.encoding;
            profile.mark = known.mark;
            break;
        }
    }
    QByteArrayView body = QByteArrayView(bytes).sliced(profile.mark.size());
    // A last odd byte of a UTF-16 file is no character; it is not kept.
    body.truncate(body.size() - body.size() % unitWidth(profile.encoding));
    profile.lines = splitLines(body, profile.encoding);
    const auto ended = std::find_if(profile.lines.cbegin(), profile.lines.cend(),
                                    [](const Line& line) { return !line.lineEnd.isEmpty(); });
    profile.lineBreak = ended != profile.lines.cend() ? ended->lineEnd : encode(QStringLiteral("\r\n"), profile.encoding);
    return profile;
}

QByteArray joinProfile(const ProfileLines& profile)
{
    QByteArray bytes = profile.mark;
    for (const Line& line : profile.lines)
        bytes += line.bytes + line.lineEnd;
    return bytes;
}

// Puts a new line before index at; the line before it gets a line break if
// it was the file's unended last line.
void insertLine(ProfileLines& profile, qsizetype at, const QString& text)
{
    if (at > 0 && profile.lines[at - 1].lineEnd.isEmpty())
        profile.lines[at - 1].lineEnd = profile.lineBreak;
    profile.lines.insert(at, profile.newLine(text));
}

// The section a line opens, if it is a section line.
std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool sameName(const QString& stored, const QString& wanted)
{
    return stored.compare(wanted, Qt::CaseInsensitive) == 0;
}

bool keyLineMatches(const QString& line, const QString& key)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals >= 0 && sameName(line.left(equals).trimmed(), key);
}

// Index of the first line of the first section of that name, and the end
// (exclusive) of its lines.
std::optional<std::pair<qsizetype, qsizetype>> findSection(const QList<Line>& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines[i].text);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines[end].text))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const QList<Line>& lines, std::pair<qsizetype, qsizetype> section,
                                 const QString& key)
{
    for (qsizetype i = section.first; i < section.second; ++i) {
        if (keyLineMatches(lines[i].text, key))
            return i;
    }
    return std::nullopt;
}

// A stored value: surrounding blanks dropped, then one pair of matching
// quotes around it.
QString storedValue(const QString& line)
{
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// The file's bytes; none when it does not exist. A file that exists but
// cannot be read raises an error, so a write never replaces what it could
// not see.
std::optional<QByteArray> readProfileBytes(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileOpenError(path, file.errorString());
    return file.readAll();
}

// A key line with a new value: the key as stored, byte for byte, then the
// value in the file's encoding.
void replaceValue(Line& line, const QString& value, Encoding encoding)
{
    const qsizetype equals = line.text.indexOf(QLatin1Char('='));
    // UTF-8 counts bytes where the text counts code units; '=' is one byte
    // either way and never part of another character.
    const qsizetype storedEquals = encoding == Encoding::Utf8 ? line.bytes.indexOf('=') : equals * 2;
    line.text = line.text.left(equals + 1) + value;
    line.bytes = line.bytes.left(storedEquals) + encode(QLatin1Char('=') + value, encoding);
}

void setValue(ProfileLines& profile, const QString& section, const QString& key, const QString& value)
{
    QList<Line>& lines = profile.lines;
    const QString entry = key + QLatin1Char('=') + value;
    const auto found = findSection(lines, section);
    if (!found) {
        if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty())
            insertLine(profile, lines.size(), QString());
        insertLine(profile, lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(profile, lines.size(), entry);
        return;
    }
    if (const auto keyLine = findKey(lines, *found, key)) {
        replaceValue(lines[*keyLine], value, profile.encoding);
        return;
    }
    // After the section's last non-blank line, so a blank line before the
    // next section stays where it is.
    qsizetype insertAt = found->second;
    while (insertAt > found->first && lines[insertAt - 1].text.trimmed().isEmpty())
        --insertAt;
    insertLine(profile, insertAt, entry);
}

} // namespace

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = readProfileBytes(path);
    } catch (const AppError&) {
        return defaultValue;
    }
    if (!bytes)
        return defaultValue;
    const ProfileLines profile = splitProfile(*bytes);
    const auto found = findSection(profile.lines, section);
    if (!found)
        return defaultValue;
    const auto keyLine = findKey(profile.lines, *found, key);
    return keyLine ? storedValue(profile.lines[*keyLine].text) : defaultValue;
}

void writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value)
{
    ProfileLines profile = splitProfile(readProfileBytes(path).value_or(QByteArray()));
    setValue(profile, section, key, value);

    AtomicFile file(path);
    if (!file.open())
        throw fileOpenError(path, file.errorString());
    if (!file.write(joinProfile(profile)) || !file.commit())
        throw AppError(QStringLiteral("Unable to write to \"%1\". %2").arg(path, file.errorString()));
}
