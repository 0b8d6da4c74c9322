#include "recording_stems.h"
#include "source_files.h"
#include "stages.h"
#include "stroke_movies.h"
#include "stroke_source.h"
#include "swf_format.h"
#include "swf_reader.h"
#include "writing_lessons.h"

#include "characters/stroke_data.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>

// The writing page's content in data/swf/: the lesson list xxhz.txt, the
// stroke data strokes.txt of every character the lessons teach, and a
// stroke-order movie for each of them in each lesson. The strokes come from
// hanzi-writer-data; the lessons are checked against the tables, the
// recordings and Unihan's stroke counts.

namespace {

const QString LessonSource = QStringLiteral("writing/lessons.txt");
const QString LessonFile = QStringLiteral("data/swf/xxhz.txt");
const QString StrokeFile = QStringLiteral("data/swf/strokes.txt");
const QString MovieRecipes = QStringLiteral("data/swf/.recipes");
const QString StrokeLicence = QStringLiteral("data/swf/ARPHICPL.TXT");
// A tiny pack writes the strokes of these only; the tests' sources hold them.
const QString TinyCharacters = QStringLiteral("一十中");
// The movie the page plays on entry, 中 of the second lesson.
const QString EntryMovie = QStringLiteral("data/swf/zhong1_1.swf");
const QChar EntryCharacter = u'中';
constexpr int EntryLesson = 1;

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

// A movie to write: a character's strokes and its syllable recording.
struct MovieJob {
    QChar character;
    QString stem;
};

// Every movie the page can ask for, by relative path: each taught
// character in each of its lessons, and the entry movie. A character
// without a stem has none; the lesson checks name it.
QMap<QString, MovieJob> movieJobs(const BuildContext& context, const QList<WritingLesson>& lessons)
{
    const QString wordTable = loadTable(context, QStringLiteral("data/py/ws.txt"));
    const QString taught = taughtCharacters(context, lessons);
    QMap<QString, MovieJob> jobs;
    const auto add = [&](QChar c, int lesson) {
        const QString stem = writingStem(wordTable, c);
        if (!stem.isEmpty() && taught.contains(c))
            jobs.insert(writingMoviePath(stem, lesson), {c, stem});
    };
    for (int k = 0; k < lessons.size(); ++k)
        for (const QChar c : lessons[k].characters)
            add(c, k);
    add(EntryCharacter, EntryLesson);
    return jobs;
}

QByteArray readOutput(const BuildContext& context, const QString& relativePath)
{
    QFile file(context.outputPath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A movie of one plain stroke with a recording: what the generator and the
// writer make of it changes when they do.
QByteArray generatorFingerprint(const QByteArray& mp3)
{
    CharacterStrokes stroke{QStringLiteral("一"), {QPainterPath()}, {QPolygonF{QPointF(100, 500), QPointF(900, 500)}}};
    stroke.outlines.front().addRect(100, 450, 800, 100);
    return strokeOrderMovie({stroke}, mp3);
}

// What a movie is made from, hashed: the generator (a movie of its own
// made the same way, so any change in it or in the writer shows), the
// character's strokes and its recording.
QString movieRecipe(const QByteArray& generator, const CharacterStrokes& strokes, const QByteArray& mp3)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(generator);
    hash.addData(strokes.character.toUtf8());
    for (const QPainterPath& outline : strokes.outlines)
        for (int i = 0; i < outline.elementCount(); ++i)
            hash.addData(QByteArray::number(outline.elementAt(i).x) + ',' + QByteArray::number(outline.elementAt(i).y));
    for (const QPolygonF& median : strokes.medians)
        for (const QPointF& point : median)
            hash.addData(QByteArray::number(point.x()) + ',' + QByteArray::number(point.y()));
    hash.addData(mp3);
    return QString::fromLatin1(hash.result().toHex());
}

// The movies whose recipe changed or whose file is gone are made again;
// movies of an earlier build that no lesson asks for any more are deleted.
void buildMovies(BuildContext& context, const QList<WritingLesson>& lessons, const StrokeData& strokes)
{
    QElapsedTimer clock;
    clock.start();
    const QMap<QString, MovieJob> jobs = movieJobs(context, lessons);
    const QByteArray generator =
        generatorFingerprint(jobs.isEmpty() ? QByteArray() : readOutput(context, recordingPath(jobs.first().stem)));
    QHash<QString, QString> known = readRecipes(context, MovieRecipes);
    QStringList recipes;
    int made = 0;
    for (auto it = jobs.cbegin(); it != jobs.cend(); ++it) {
        const CharacterStrokes& character = *strokes.find(it->character);
        const QByteArray mp3 = readOutput(context, recordingPath(it->stem));
        const QString recipe = movieRecipe(generator, character, mp3);
        recipes.append(it.key() + u'\t' + recipe);
        if (known.take(it.key()) != recipe || !context.outputExists(it.key())) {
            context.writeOutput(it.key(), strokeOrderMovie({character}, mp3));
            ++made;
        }
    }
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        context.removeOutput(it.key());
    context.writeOutput(MovieRecipes, (recipes.join(u'\n') + u'\n').toUtf8());
    context.report(QStringLiteral("writing"), QStringLiteral("%1 stroke-order movies, %2 made, %3 already up to date, %4 s")
                                                  .arg(jobs.size())
                                                  .arg(made)
                                                  .arg(jobs.size() - made)
                                                  .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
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
    const QByteArray strokeFile = strokeDataFile(sources);
    context.writeOutput(StrokeFile, strokeFile);
    context.writeOutput(StrokeLicence, strokeLicence(context.options().sourcesFolder).toUtf8());
    context.report(QStringLiteral("writing"), QStringLiteral("%1 lessons, strokes of %2 characters")
                                                  .arg(lessons.size())
                                                  .arg(sources.size()));
    // The movies are made from the strokes as the program reads them.
    QString error;
    const StrokeData strokes = StrokeData::parse(strokeFile, context.outputPath(StrokeFile), &error);
    if (!error.isEmpty())
        throw AppError(error);
    buildMovies(context, lessons, strokes);
}

// Every movie reads back whole, with the grid, the strokes and, when the
// character has a recording, the one sound started once.
void validateMovies(const BuildContext& context, const QList<WritingLesson>& lessons, const StrokeData& strokes,
                    Validation& validation)
{
    const QMap<QString, MovieJob> jobs = movieJobs(context, lessons);
    for (auto it = jobs.cbegin(); it != jobs.cend(); ++it) {
        const swf::MovieReading reading = swf::readMovie(readOutput(context, it.key()));
        if (!reading.ok()) {
            validation.failures.append(QStringLiteral("%1: %2").arg(it.key(), reading.error));
            continue;
        }
        const CharacterStrokes* character = strokes.find(it->character);
        const int sounds = context.outputExists(recordingPath(it->stem)) ? 1 : 0;
        validation.check(character && reading.movie.frameCount == strokeOrderFrameCount({*character}),
                         QStringLiteral("%1 does not have the frames of %2's strokes").arg(it.key(), it->character));
        validation.check(reading.movie.tagCounts.value(swf::StartSound) == sounds
                             && reading.movie.soundSamples.size() == sounds,
                         QStringLiteral("%1 does not start its recording once").arg(it.key()));
    }
    validation.check(context.outputExists(EntryMovie), QStringLiteral("the page's entry movie %1 is missing").arg(EntryMovie));
    validation.count(QStringLiteral("stroke-order movies"), jobs.size());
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
    validateMovies(context, lessons, strokes, validation);
    validation.count(QStringLiteral("characters with stroke data"), qsizetype(strokes.characters().size()));
    validation.count(QStringLiteral("writing lessons' characters"), taught.size());
}

} // namespace

BuildStage writingStage()
{
    return {QStringLiteral("writing"), buildWriting, validateWriting};
}
