#include "platform/flash/movie_requests.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QStringList kPageFiles = {QStringLiteral("player.html"), QStringLiteral("player.js")};

// The one path segment after the host, decoded, or an empty string when the
// path is anything else (no segment, more than one, a query or fragment).
QString onlySegment(const QUrl& url)
{
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty() || url.port() != -1)
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(u'/'))
        return {};
    const QString name = path.mid(1);
    // Plain file names only: no separators of either kind, no "." or "..",
    // no hidden files, nothing a file system could read as a folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plain.match(name).hasMatch() ? name : QString();
}

QString codeFile(const QString& name, const QString& codeFolder)
{
    if (codeFolder.isEmpty())
        return {};
    const QFileInfo file(QDir(codeFolder).filePath(name));
    // Directly inside the folder, with no link leading out of it.
    if (!file.isFile() || file.canonicalPath() != QDir(codeFolder).canonicalPath())
        return {};
    return file.canonicalFilePath();
}

QString movieFile(const QString& name, const QHash<quint64, QString>& movies)
{
    bool number = false;
    const quint64 token = name.toULongLong(&number);
    if (!number || name != QString::number(token))
        return {};
    return movies.value(token);
}

// The browser compiles WebAssembly from a stream only when it is labelled so.
QByteArray codeContentType(const QString& name)
{
    if (name.endsWith(QLatin1String(".html")))
        return QByteArrayLiteral("text/html");
    if (name.endsWith(QLatin1String(".wasm")))
        return QByteArrayLiteral("application/wasm");
    return QByteArrayLiteral("text/javascript");
}

} // namespace

ServedFile servedFile(const QUrl& url, const QString& codeFolder, const QHash<quint64, QString>& movies)
{
    if (url.scheme().toLatin1() != kMovieScheme)
        return {};
    const QString name = onlySegment(url);
    if (name.isEmpty())
        return {};
    const QString host = url.host();
    if (host == QLatin1String("page") && kPageFiles.contains(name))
        return {QStringLiteral(":/movie-player/") + name, codeContentType(name)};
    if (host == QLatin1String("ruffle"))
        return {codeFile(name, codeFolder), codeContentType(name)};
    if (host == QLatin1String("movie"))
        return {movieFile(name, movies), QByteArrayLiteral("application/x-shockwave-flash")};
    return {};
}
