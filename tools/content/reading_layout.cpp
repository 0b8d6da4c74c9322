#include "reading_layout.h"

#include "characters/reading_lookup.h"
#include "platform/errors/app_error.h"

#include <functional>

namespace {

// n code units of line breaks: CR LF pairs, after a lone LF when n is odd.
QString lineBreaks(qsizetype n)
{
    return QString(n % 2, u'\n') + QStringLiteral("\r\n").repeated(n / 2);
}

struct MarkedFile {
    const char* what;
    std::function<QString(int index)> key;
    int offset;
    std::function<QString(const QString& file, int index)> lookup;
};

// Why the page would not find text `index`, for the error message.
QString lookupProblem(const MarkedFile& format, const QString& file, qsizetype keyAt, const QString& text, int index)
{
    const qsizetype first = file.indexOf(format.key(index));
    if (first != keyAt)
        return QStringLiteral("its key \"%1\" already occurs at position %2").arg(format.key(index)).arg(first);
    return QStringLiteral("its text of %1 code units does not fit the %2 code units searched for the next key")
        .arg(text.size())
        .arg(MarkedTextWindow);
}

QString markedFileText(const MarkedFile& format, const QList<ReadingRecord>& records)
{
    QString file;
    QList<qsizetype> keyPositions;
    for (int i = 0; i < records.size(); ++i) {
        const QString key = format.key(i);
        if (key.size() > format.offset)
            throw AppError(QStringLiteral("The %1 file cannot hold %2 texts: the key \"%3\" is too long")
                               .arg(QLatin1String(format.what))
                               .arg(records.size())
                               .arg(key));
        keyPositions.append(file.size());
        file += key + lineBreaks(format.offset - key.size()) + records[i].text + u'\n';
    }
    file += format.key(int(records.size()));
    for (int i = 0; i < records.size(); ++i)
        if (format.lookup(file, i) != records[i].text)
            throw AppError(QStringLiteral("The %1 \"%2\" would not be found: %3")
                               .arg(QLatin1String(format.what), records[i].title,
                                    lookupProblem(format, file, keyPositions[i], records[i].text, i)));
    return file;
}

} // namespace

QString poemsFileText(const QList<ReadingRecord>& poems)
{
    return markedFileText({"poem", [](int index) { return poemKey(index + 1); }, PoemTextOffset, poemText}, poems);
}

QString jokesFileText(const QList<ReadingRecord>& jokes)
{
    return markedFileText({"joke", jokeKey, JokeTextOffset, jokeText}, jokes);
}
