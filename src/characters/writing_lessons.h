#pragma once

#include <QString>
#include <QStringList>

// The writing page's lessons and file names, apart from its controls.

// The lesson list, relative to AppDir: one line per lesson, its characters
// one after another.
inline constexpr char16_t LessonListFile[] = u"data\\swf\\xxhz.txt";

// The entries of a lesson: every code unit of the lesson's line, in order.
// A lesson beyond the file's lines raises an error naming the file.
QStringList lessonCharacters(const QStringList& lessonLines, int lessonIndex, const QString& fileName);

// The recording stem of a character as the stroke-order movies are named:
// from just after its first occurrence in the word table up to the first
// space, looking only at the 10 code units that start at the character.
// Empty when the character does not occur or no space lies within them.
QString strokeMovieStem(const QString& wordTable, const QString& character);

// The movie of a stem in a lesson: stem + "_" + lesson index, without
// leading and trailing spaces and control characters; relative to AppDir.
QString strokeMoviePath(const QString& stem, int lessonIndex);

// The name a drawing is saved under: the chosen name with ".bmp" appended,
// unless it already ends in ".bmp" in any letter case.
QString bitmapFileName(const QString& chosenName);
