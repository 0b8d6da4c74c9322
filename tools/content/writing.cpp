#include "recording_stems.h"
#include "source_files.h"
#include "stages.h"
#include "stroke_source.h"
#include "writing_lessons.h"

#include "characters/stroke_data.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"

#include <QFile>

// The writing page's content in data/swf/: the lesson list xxhz.txt, the
// stroke data strokes.txt of every character the lessons teach, and a
// stroke-order movie for each of them in each lesson. The strokes come from
// hanzi-writer-data; the lessons are checked against the tables, the
// recordings and Unihan's stroke counts.

namespace {

const QString LessonSource = QStringLiteral("writing/lessons.txt");
const QString LessonFile = QStringLiteral("data/swf/xxhz.txt");
const QString StrokeFile = QStringLiteral("data/swf/strokes.txt");
// A tiny pack writes the strokes of these only; the tests' sources hold them.
const QString TinyCharacters = QStringLiteral("一十中");

QList<WritingLesson> readLessons(const BuildContext& context)
{
    const QString path = context.options().courseFolder + u'/' + LessonSource;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileOpenError(path, file.errorString());
    return parseWritingLessons(decodeText(file.readAll()), QStringLiteral("course/") + LessonSource);
}

// Every character the lessons teach, each once, in lesson order.
QString taughtCharacters(const BuildContext& context, const QList<WritingLesson>& lessons)
{
    QString characters;
    for (const WritingLesson& lesson : lessons)
        for (const QChar c : lesson.characters)
            if (!context.tiny() || TinyCharacters.contains(c))
                characters += c;
    return characters;
}

QString loadTable(const BuildContext& context, const QString& path)
{
    return Descramble(LoadUnicodeText(context.outputPath(path)));
}

void buildWriting(BuildContext& context)
{
    const QList<WritingLesson> lessons = readLessons(context);
    QStringList lines;
    for (const WritingLesson& lesson : lessons)
        lines.append(lesson.characters);
    context.writeOutput(LessonFile, markedUtf8Lines(lines));

    QList<SourceStrokes> sources;
    for (const QChar c : taughtCharacters(context, lessons))
        sources.append(readSourceStrokes(context.options().sourcesFolder, c));
    context.writeOutput(StrokeFile, strokeDataFile(sources));
    context.report(QStringLiteral("writing"), QStringLiteral("%1 lessons, strokes of %2 characters")
                                                  .arg(lessons.size())
                                                  .arg(sources.size()));
}

void validateWriting(const BuildContext& context, Validation& validation)
{
    QString error;
    const StrokeData strokes = StrokeData::load(context.outputPath(StrokeFile), &error);
    validation.check(error.isEmpty(), error);
    const QList<WritingLesson> lessons = readLessons(context);
    QStringList written;
    for (const WritingLesson& lesson : lessons)
        written.append(lesson.characters);
    validation.check(LoadLineList(context.outputPath(LessonFile)) == written,
                     LessonFile + QStringLiteral(" does not read back as the lessons"));
    const QString taught = taughtCharacters(context, lessons);
    for (const QChar c : taught)
        validation.check(strokes.find(c) != nullptr, StrokeFile + QStringLiteral(": no strokes for ") + c);
    if (!context.tiny()) {
        const LessonReferences references{
            LoadUnicodeText(context.outputPath(QStringLiteral("data/xxnr/3500.txt"))),
            loadTable(context, QStringLiteral("data/py/ws.txt")),
            [&context](const QString& stem) { return context.outputExists(recordingPath(stem)); },
            readUnihanFields(context.options().sourcesFolder, SourcePaths().radicalStrokes,
                             {QStringLiteral("kTotalStrokes")})
                .value(QStringLiteral("kTotalStrokes")),
            &strokes,
        };
        validation.failures += lessonProblems(lessons, references, QStringLiteral("course/") + LessonSource);
    }
    validation.count(QStringLiteral("characters with stroke data"), qsizetype(strokes.characters().size()));
    validation.count(QStringLiteral("writing lessons' characters"), taught.size());
}

} // namespace

BuildStage writingStage()
{
    return {QStringLiteral("writing"), buildWriting, validateWriting};
}
