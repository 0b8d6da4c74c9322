#include "platform/profile/profile_file.h"

#include "platform/errors/app_error.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <optional>

// The file is handled as lines of bytes, so that a write changes the one
// line it is about and keeps every other line exactly as it was: comments,
// lines we do not understand, the learner's own spacing and line breaks.

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

struct ProfileLines {
    QList<QByteArray> lines;
    QByteArray lineBreak = "\r\n";
    bool utf8Mark = false;
};

ProfileLines splitProfile(QByteArray bytes)
{
    ProfileLines profile;
    if (bytes.startsWith(Utf8Mark)) {
        profile.utf8Mark = true;
        bytes.remove(0, Utf8Mark.size());
    }
    if (bytes.contains('\n') && !bytes.contains("\r\n"))
        profile.lineBreak = "\n";
    bytes.replace("\r\n", "\n");
    profile.lines = bytes.split('\n');
    if (!profile.lines.isEmpty() && profile.lines.last().isEmpty())
        profile.lines.removeLast();
    return profile;
}

QByteArray joinProfile(const ProfileLines& profile)
{
    QByteArray bytes = profile.utf8Mark ? Utf8Mark : QByteArray();
    for (const QByteArray& line : profile.lines)
        bytes += line + profile.lineBreak;
    return bytes;
}

// The section a line opens, if it is a section line.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool sameName(const QByteArray& stored, const QString& wanted)
{
    return QString::fromUtf8(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

bool keyLineMatches(const QByteArray& line, const QString& key)
{
    const qsizetype equals = line.indexOf('=');
    return equals >= 0 && sameName(line.left(equals).trimmed(), key);
}

// Index of the first line of the first section of that name, and the end
// (exclusive) of its lines.
std::optional<std::pair<qsizetype, qsizetype>> findSection(const QList<QByteArray>& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> name = sectionName(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const QList<QByteArray>& lines, std::pair<qsizetype, qsizetype> section,
                                 const QString& key)
{
    for (qsizetype i = section.first; i < section.second; ++i) {
        if (keyLineMatches(lines[i], key))
            return i;
    }
    return std::nullopt;
}

// A stored value: surrounding blanks dropped, then one pair of matching
// quotes around it.
QString storedValue(const QByteArray& line)
{
    QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return QString::fromUtf8(value);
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

void setValue(ProfileLines& profile, const QString& section, const QString& key, const QString& value)
{
    QList<QByteArray>& lines = profile.lines;
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    const auto found = findSection(lines, section);
    if (!found) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + section.toUtf8() + ']');
        lines.append(entry);
        return;
    }
    if (const auto keyLine = findKey(lines, *found, key)) {
        const QByteArray& old = lines[*keyLine];
        lines[*keyLine] = old.left(old.indexOf('=')) + '=' + value.toUtf8();
        return;
    }
    // After the section's last non-blank line, so a blank line before the
    // next section stays where it is.
    qsizetype insertAt = found->second;
    while (insertAt > found->first && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    lines.insert(insertAt, entry);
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
    return keyLine ? storedValue(profile.lines[*keyLine]) : defaultValue;
}

void writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value)
{
    ProfileLines profile = splitProfile(readProfileBytes(path).value_or(QByteArray()));
    setValue(profile, section, key, value);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileOpenError(path, file.errorString());
    file.write(joinProfile(profile));
    if (!file.commit())
        throw AppError(QStringLiteral("Unable to write to \"%1\". %2").arg(path, file.errorString()));
}
