#include "character_readings.h"
#include "reading_checks.h"
#include "stages.h"
#include "tables.h"

#include "content/text_readers.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"
#include "pronunciation/pronunciation_notes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

// The character tables and the HSK word list, read back the way the pages
// look records up.

namespace {

constexpr qsizetype CommonCharacterCount = 3500;
constexpr qsizetype HskWordCount = 1033;

QString readCourseText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileOpenError(path, file.errorString());
    return decodeText(file.readAll());
}

void buildTables(BuildContext& context)
{
    QElapsedTimer clock;
    clock.start();
    const QString chosenFile = QStringLiteral("characters/main_readings.txt");
    const QHash<QChar, QString> chosen = chosenReadings(
        readCourseText(context.options().courseFolder + u'/' + chosenFile), QStringLiteral("course/") + chosenFile);
    const TableData data = readTableSources(context.options().sourcesFolder, CommonCharacterCount, HskWordCount,
                                            !context.tiny(), chosen);
    const QMap<QString, QByteArray> files = tableFiles(data);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        context.writeOutput(it.key(), it.value());
    for (const QString& problem : data.problems)
        context.report(QStringLiteral("tables"), QStringLiteral("note: ") + problem);
    context.report(QStringLiteral("tables"),
                   QStringLiteral("%1 common characters, %2 with pinyin, %3 HSK words, %4 notes, %5 s")
                       .arg(data.commonCount)
                       .arg(data.characters.size())
                       .arg(data.hsk.size())
                       .arg(data.problems.size())
                       .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
}

QString loadTable(const BuildContext& context, const QString& path)
{
    return Descramble(LoadUnicodeText(context.outputPath(path)));
}

// Every word the course writes with pinyin, outside the HSK list.
QList<WrittenWord> courseWords(const BuildContext& context)
{
    const QString course = context.options().courseFolder;
    QList<WrittenWord> words = noteWords(PronunciationNotes(), QStringLiteral("resources/text/pronunciation_notes.txt"));
    const QDir cards(course + QStringLiteral("/picture"));
    for (const QString& name : cards.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (name != QStringLiteral("card_list.txt"))
            words += cardWords(readCourseText(cards.filePath(name)), QStringLiteral("course/picture/") + name);
    const QString polyphones = QStringLiteral("exercise/dyz/dyz.txt");
    words += polyphoneWords(readCourseText(course + u'/' + polyphones), QStringLiteral("course/") + polyphones);
    return words;
}

// The main readings against pinyin-pro, and every word the course writes
// with pinyin against the tables: one reading per character across the
// course. The HSK list only reports for now; it is being rewritten.
void validateReadings(const BuildContext& context, Validation& validation, const QString& common,
                      const QString& readings, const QString& pinyin, const QString& hsk, qsizetype hskWords)
{
    QList<std::pair<QChar, QString>> mainReadings;
    QString characters;
    for (qsizetype k = 0; k < common.size() / 2; ++k) {
        mainReadings.append({common[2 * k], pinyinLookup(pinyin, common[2 * k])});
        characters += common[2 * k];
    }
    const QString exceptionsFile = QStringLiteral("characters/reading_exceptions.txt");
    const QList<ReadingException> exceptions = parseReadingExceptions(
        readCourseText(context.options().courseFolder + u'/' + exceptionsFile), QStringLiteral("course/") + exceptionsFile);
    const QHash<QChar, ReadingOpinion> opinions = secondOpinion(context.options().sourcesFolder, characters);
    validation.failures += compareWithOpinions(mainReadings, opinions, exceptions, QStringLiteral("course/") + exceptionsFile);
    validation.count(QStringLiteral("main readings agreeing with pinyin-pro"),
                     std::count_if(mainReadings.begin(), mainReadings.end(),
                                   [&opinions](const auto& main) { return opinions.value(main.first).main == main.second; }));

    const ReadingReference reference{
        [&pinyin](QChar c) { return pinyinLookup(pinyin, c); },
        [&readings](QChar c) { return readingsLookup(readings, c).split(QStringLiteral(", "), Qt::SkipEmptyParts); },
        dictionaryReadings(context.options().sourcesFolder),
        !context.tiny(),
    };
    const QList<WrittenWord> words = courseWords(context);
    validation.failures += readingDisagreements(words, reference);
    validation.count(QStringLiteral("course words checked against the main readings"), words.size());

    QList<WrittenWord> hskList;
    for (int n = 1; n <= hskWords; ++n)
        if (const QStringList fields = hskLookup(hsk, n); fields.size() == 6)
            hskList.append({fields[1], fields[3], QStringLiteral("data/hsk/cs.txt:%1").arg(n)});
    const QStringList hskFindings = readingDisagreements(hskList, reference);
    for (const QString& finding : hskFindings)
        context.report(QStringLiteral("tables"), QStringLiteral("HSK reading, not yet failing: ") + finding);
    validation.count(QStringLiteral("HSK readings differing from the main readings"), hskFindings.size());
}

void validateTables(const BuildContext& context, Validation& validation)
{
    const QString common = LoadUnicodeText(context.outputPath(QStringLiteral("data/xxnr/3500.txt")));
    const QString readings = loadTable(context, QStringLiteral("data/py/dzjm.txt"));
    const QString notes = loadTable(context, QStringLiteral("data/py/hzjm.txt"));
    const QString words = loadTable(context, QStringLiteral("data/py/ws.txt"));
    const QString pinyin = loadTable(context, QStringLiteral("data/py/py.txt"));
    const QString hsk = loadTable(context, QStringLiteral("data/hsk/cs.txt"));

    const qsizetype characters = common.size() / 2;
    if (!context.tiny())
        validation.check(common.size() == 2 * CommonCharacterCount,
                         QStringLiteral("data/xxnr/3500.txt holds %1 code units, not %2")
                             .arg(common.size())
                             .arg(2 * CommonCharacterCount));
    const QSet<QString>& stems = recordedStems();
    for (qsizetype k = 0; k < characters; ++k) {
        const QChar c = common[2 * k];
        const QString where = QStringLiteral("character %1 (%2)").arg(k + 1).arg(c);
        validation.check(!readingsLookup(readings, c).isEmpty(), where + QStringLiteral(": no readings in dzjm.txt"));
        const QStringList fields = notesLookup(notes, c);
        validation.check(fields.size() == 5 && !fields[0].isEmpty() && !fields[1].isEmpty() && !fields[2].isEmpty()
                             && !fields[3].isEmpty(),
                         where + QStringLiteral(": no complete record in hzjm.txt"));
        const QString stem = stemLookup(words, c);
        validation.check(stems.contains(stem), where + QStringLiteral(": stem \"%1\" has no recording").arg(stem));
        const QString marked = pinyinLookup(pinyin, c);
        validation.check(!marked.isEmpty() && NumberedSyllable(marked) == stem
                             && pinyin.indexOf(c) == pinyin.indexOf(QString(u' ') + c) + 1,
                         where + QStringLiteral(": pinyin \"%1\" in py.txt does not match its stem").arg(marked));
    }
    const qsizetype hskWords = context.tiny() ? hsk.count(u'\\') : HskWordCount;
    for (int n = 1; n <= hskWords; ++n) {
        const QStringList fields = hskLookup(hsk, n);
        bool spoken = fields.size() == 6;
        for (const QString& syllable : spoken ? fields[3].split(u' ') : QStringList()) {
            const std::optional<QString> stem = NumberedSyllable(syllable);
            spoken = spoken && stem && stems.contains(*stem);
        }
        validation.check(spoken, QStringLiteral("HSK word %1 is not found at its record, or its pinyin has no recordings").arg(n));
    }
    validateReadings(context, validation, common, readings, pinyin, hsk, hskWords);
    validation.count(QStringLiteral("common characters"), characters);
    validation.count(QStringLiteral("characters with pinyin"), pinyin.count(QStringLiteral("\r\n")));
    validation.count(QStringLiteral("HSK words"), hskWords);
}

} // namespace

BuildStage tablesStage()
{
    return {QStringLiteral("tables"), buildTables, validateTables};
}
