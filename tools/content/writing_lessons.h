#pragma once

// The writing page's lessons, authored in course/writing/lessons.txt and
// written to data/swf/xxhz.txt: ten lines, each a lesson's characters one
// after another, and the stroke-order movie the page plays for each.

#include "characters/stroke_data.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

inline constexpr int WritingLessonCount = 10;

// What the page shows before a lesson is chosen; the first lesson is it.
extern const QString FirstWritingLesson;

struct WritingLesson {
    int line = 0; // in the authored file, from 1
    QString characters;
};

// The lessons of the authored text: ten, the first the start list, each
// nothing but Chinese characters, no character in two lessons. Anything
// else raises an error naming `source` and the line.
QList<WritingLesson> parseWritingLessons(const QString& text, const QString& source);

// The recording stem the page finds for a character: within the ten code
// units from its first occurrence in the word table, what follows it up to
// the first space. Empty when no space lies there or nothing before it.
QString writingStem(const QString& wordTable, QChar character);

// The movie the page plays for a character of the lesson with that index
// (0 to 9): "data/swf/zhong1_0.swf".
QString writingMoviePath(const QString& stem, int lessonIndex);

// What each character of the lessons is checked against, none of it made
// from the stroke data.
struct LessonReferences {
    QString commonCharacters;                         // the 3500 list
    QString wordTable;
    std::function<bool(const QString& stem)> recorded; // its syllable recording exists
    QHash<QChar, QString> totalStrokes;               // Unihan kTotalStrokes
    const StrokeData* strokes = nullptr;
};

// A line for each fault found, naming `source`, the lesson's line and the
// character.
QStringList lessonProblems(const QList<WritingLesson>& lessons, const LessonReferences& references,
                           const QString& source);
