#include "platform/paths/path_resolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The entry of folder whose name equals component without regard to case;
// an exact match wins over a case-insensitive one.
QString matchComponent(const QString& folder, const QString& component)
{
    const QString exact = folder + component;
    if (QFileInfo::exists(exact))
        return component;
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return component;
}

} // namespace

QString resolvePath(const QString& writtenPath)
{
    QString path = writtenPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& component = components[i];
        const bool special = component == QLatin1String(".") || component == QLatin1String("..");
        resolved += special ? component : matchComponent(resolved, component);
        if (i + 1 < components.size())
            resolved += QLatin1Char('/');
    }
    if (path.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}
