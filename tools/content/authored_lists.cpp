#include "authored_lists.h"

#include "content/text_readers.h"

#include <QStringList>

namespace {

QList<AuthoredLine> carrying(const QStringList& lines)
{
    QList<AuthoredLine> found;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            found.append({int(i + 1), line});
    }
    return found;
}

} // namespace

QList<AuthoredLine> authoredLines(const QString& text)
{
    return carrying(splitLines(text));
}

QList<AuthoredLine> readAuthoredLines(const QString& path)
{
    return carrying(LoadLineList(path));
}
