/*
 * Splits a lesson line into one entry per character and builds the file names the writing page
 * uses. The stem comes from the word table, the movie path comes from the stem and the lesson
 * index, and a drawing's name gets a bitmap extension.
 */
#include "characters/writing_lessons.h"

#include "characters/character_records.h"
#include "platform/errors/app_error.h"

namespace {

constexpr qsizetype StemWindow = 10;

} // namespace

QStringList lessonCharacters(const QStringList& lessonLines, int lessonIndex, const QString& fileName)
{
    // lessonIndex counts from zero but the message counts from one, so index 10 on a ten-line file
    // reports lesson 11.
    if (lessonIndex < 0 || lessonIndex >= lessonLines.size())
        throw AppError(QStringLiteral("%1 has no line for lesson %2").arg(fileName).arg(lessonIndex + 1));
    QStringList entries;
    // The loop runs over UTF-16 code units, so a character outside the Basic Multilingual Plane
    // becomes two entries of one surrogate each.
    for (const QChar unit : lessonLines.at(lessonIndex))
        entries.append(QString(unit));
    return entries;
}

QString strokeMovieStem(const QString& wordTable, const QString& character)
{
    return recordingStem(wordTable, character, StemWindow);
}

QString strokeMoviePath(const QString& stem, int lessonIndex)
{
    const QString name = trimmedOfControls(stem + QLatin1Char('_') + QString::number(lessonIndex));
    return QStringLiteral("data\\swf\\") + name + QStringLiteral(".swf");
}

QString bitmapFileName(const QString& chosenName)
{
    if (chosenName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return chosenName;
    return chosenName + QStringLiteral(".bmp");
}
