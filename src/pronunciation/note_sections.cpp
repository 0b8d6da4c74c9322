/*
 * Cuts one keyed section out of the notes text, then splits it into a description and example
 * words.
 */
#include "pronunciation/note_sections.h"

#include <QRegularExpression>

QString noteSection(const QString& notes, const QString& key)
{
    const qsizetype start = notes.indexOf(QLatin1Char('|') + key);
    if (start < 0)
        return {};
    const qsizetype end = notes.indexOf(QLatin1Char('|'), start + 1);
    // The section starts after the "|", so it begins with the key; a last section with no closing
    // "|" runs to the end.
    return notes.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

SectionContent splitSection(const QString& section)
{
    const qsizetype open = section.indexOf(QLatin1Char('['));
    // Covers both no "[" at all (-1) and "[" as the first character (0).
    if (open < 1)
        return {section, {}};
    const qsizetype close = section.indexOf(QLatin1Char(']'), open);
    const QString list = section.mid(open + 1, close < 0 ? -1 : close - open - 1);
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    SectionContent content{section.left(open), {}};
    // Blanks and commas both separate entries; "你好nǐ_hǎo" gives word "你好" and pinyin "nǐ hǎo".
    for (const QString& entry : list.split(separators, Qt::SkipEmptyParts))
        content.examples.append({entry.left(2), entry.mid(2).replace(QLatin1Char('_'), QLatin1Char(' '))});
    return content;
}
