/*
 * Gives the content root, which is the executable's folder unless setAppDir has stored an
 * override. The root always ends in a slash, and content and recording paths are built on it.
 */
#include "content/app_dir.h"

#include "platform/paths/path_resolver.h"

#include <QCoreApplication>

namespace {

QString& overriddenAppDir()
{
    static QString folder;
    return folder;
}

// Only a forward slash counts, so a folder that ends in a backslash still gets a slash appended.
QString withTrailingSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString AppDir()
{
    if (!overriddenAppDir().isEmpty())
        return overriddenAppDir();
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

void setAppDir(const QString& folder)
{
    overriddenAppDir() = folder.isEmpty() ? QString() : withTrailingSeparator(folder);
}

QString contentPath(const QString& relativePath)
{
    return resolvePath(AppDir() + relativePath);
}

QString syllableRecordingPath(const QString& stem)
{
    return AppDir() + QStringLiteral("data\\mp3\\") + stem + QStringLiteral(".mp3");
}
