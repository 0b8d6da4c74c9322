#include "characters/reading_lookup.h"

namespace {

// The text that starts `offset` code units after the first occurrence of
// `key` and ends just before the code unit that precedes the first `end`
// inside the window.
QString markedText(const QString& text, const QString& key, int offset, const QString& end)
{
    const qsizetype keyAt = text.indexOf(key);
    if (keyAt < 0)
        return {};
    const QString window = text.mid(keyAt + offset, MarkedTextWindow);
    const qsizetype endAt = window.indexOf(end);
    // The code unit before the end marker is not part of the text; an end
    // marker at the very start leaves nothing.
    if (endAt < 1)
        return {};
    return window.left(endAt - 1);
}

} // namespace

QString poemKey(int n)
{
    return n < 10 ? QStringLiteral("00%1").arg(n) : QString::number(n);
}

QString jokeKey(int i)
{
    return QStringLiteral("[%1]").arg(i);
}

QString poemText(const QString& poems, int index)
{
    return markedText(poems, poemKey(index + 1), PoemTextOffset, poemKey(index + 2));
}

QString jokeText(const QString& jokes, int index)
{
    return markedText(jokes, jokeKey(index), JokeTextOffset, QStringLiteral("["));
}
