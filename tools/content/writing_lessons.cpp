#include "writing_lessons.h"

#include "authored_lists.h"

#include "platform/errors/app_error.h"

#include <algorithm>

const QString FirstWritingLesson = QStringLiteral("一二三四五六七八九十百千万个上中下左右前后东西南北金木水");

namespace {

// The page's window on the word table: the character and nine code units.
constexpr qsizetype StemWindow = 10;

QString where(const QString& source, int line, QChar character)
{
    return QStringLiteral("%1 line %2: %3").arg(source).arg(line).arg(character);
}

// The first Unihan stroke count: the one for the simplified form.
int unihanStrokes(const QString& value)
{
    return value.section(u' ', 0, 0).toInt();
}

QStringList characterProblems(QChar c, const LessonReferences& references)
{
    QStringList problems;
    const CharacterStrokes* strokes = references.strokes->find(c);
    if (!strokes)
        problems.append(QStringLiteral("has no stroke data"));
    if (!references.commonCharacters.contains(c))
        problems.append(QStringLiteral("is not one of the 3500 common characters"));
    const QString stem = writingStem(references.wordTable, c);
    if (stem.isEmpty())
        problems.append(QStringLiteral("has no recording stem within its window of the word table"));
    else if (!references.recorded(stem))
        problems.append(QStringLiteral("has no recording of its stem \"%1\"").arg(stem));
    const int expected = unihanStrokes(references.totalStrokes.value(c));
    if (strokes && int(strokes->outlines.size()) != expected)
        problems.append(QStringLiteral("has %1 strokes, but Unihan counts %2").arg(strokes->outlines.size()).arg(expected));
    return problems;
}

} // namespace

QList<WritingLesson> parseWritingLessons(const QString& text, const QString& source)
{
    QList<WritingLesson> lessons;
    QHash<QChar, int> firstLine;
    for (const AuthoredLine& line : authoredLines(text)) {
        const auto fail = [&](const QString& why) {
            return AppError(QStringLiteral("%1 line %2: %3").arg(source).arg(line.number).arg(why));
        };
        if (lessons.size() == WritingLessonCount)
            throw fail(QStringLiteral("more than %1 lessons").arg(WritingLessonCount));
        if (lessons.isEmpty() && line.text != FirstWritingLesson)
            throw fail(QStringLiteral("the first lesson must be the start list \"%1\"").arg(FirstWritingLesson));
        for (const QChar c : line.text) {
            if (c.script() != QChar::Script_Han || c.isSurrogate())
                throw fail(QStringLiteral("\"%1\" is not a Chinese character of the basic plane").arg(c));
            if (firstLine.contains(c))
                throw fail(QStringLiteral("%1 is taught on line %2 already").arg(c).arg(firstLine[c]));
            firstLine.insert(c, line.number);
        }
        lessons.append({line.number, line.text});
    }
    if (lessons.size() != WritingLessonCount)
        throw AppError(QStringLiteral("%1: %2 lessons, not %3").arg(source).arg(lessons.size()).arg(WritingLessonCount));
    return lessons;
}

QString writingStem(const QString& wordTable, QChar character)
{
    const qsizetype at = wordTable.indexOf(character);
    if (at < 0)
        return {};
    const QString window = wordTable.mid(at, StemWindow);
    const qsizetype space = window.indexOf(u' ');
    return space < 0 ? QString() : window.mid(1, space - 1);
}

QString writingMoviePath(const QString& stem, int lessonIndex)
{
    return QStringLiteral("data/swf/%1_%2.swf").arg(stem).arg(lessonIndex);
}

QStringList lessonProblems(const QList<WritingLesson>& lessons, const LessonReferences& references,
                           const QString& source)
{
    QStringList problems;
    for (const WritingLesson& lesson : lessons) {
        // The page names a movie by the stem and the lesson: two characters
        // of one lesson read alike would play the same movie.
        QHash<QString, QChar> stemOwners;
        for (const QChar c : lesson.characters) {
            QStringList found = characterProblems(c, references);
            const QString stem = writingStem(references.wordTable, c);
            if (!stem.isEmpty() && stemOwners.contains(stem))
                found.append(QStringLiteral("reads %1 as %2 does, so the page would play the same movie for both")
                                 .arg(stem, stemOwners[stem]));
            else
                stemOwners.insert(stem, c);
            for (const QString& problem : found)
                problems.append(where(source, lesson.line, c) + u' ' + problem);
        }
    }
    return problems;
}
