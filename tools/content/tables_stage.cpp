#include "character_notes.h"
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
#include <QFileInfo>

#include <algorithm>

// The character tables and the HSK word list, read back the way the pages
// look records up.

namespace {

constexpr qsizetype CommonCharacterCount = 3500;
constexpr qsizetype HskWordCount = 1033;

// The authored HSK list. The tests' tiny sources carry a small one of their
// own, beside the tiny dictionary it is checked against.
QString hskFolder(const BuildContext& context)
{
    const QString tiny = context.options().sourcesFolder + QStringLiteral("/hsk");
    return QFileInfo::exists(tiny) ? tiny : context.options().courseFolder + QStringLiteral("/hsk");
}

QString readCourseText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileOpenError(path, file.errorString());
    return decodeText(file.readAll());
}

// A reviewed list of the character notes in course/characters/.
QString reviewedList(const BuildContext& context, const QString& name)
{
    return context.options().courseFolder + QStringLiteral("/characters/") + name;
}

// The notes checked against the sources they were not made from.
void validateCharacterNotes(const BuildContext& context, const QString& common, const QString& readings,
                            const QString& notes, Validation& validation)
{
    const QString sources = context.options().sourcesFolder;
    const SourcePaths paths;
    const UnihanFields unihan = readUnihanFields(sources, paths.radicalStrokes,
                                                 {QStringLiteral("kRSUnicode"), QStringLiteral("kTotalStrokes")});
    NoteCheckSources check;
    check.hanziRadicals = readSource(sources, paths.hanziRadicals);
    check.decompositions = readSource(sources, paths.decomposition);
    check.cjkRadicals = readSource(sources, paths.radicals);
    check.dictionary = readDictionary(sources);
    check.rsUnicode = unihan.value(QStringLiteral("kRSUnicode"));
    check.totalStrokes = unihan.value(QStringLiteral("kTotalStrokes"));
    check.radicalExceptions = readNoteExceptions(reviewedList(context, QStringLiteral("radicals.txt")));
    check.radicalFormExceptions = readNoteExceptions(reviewedList(context, QStringLiteral("radical_forms.txt")));
    check.meanings = readMeaningCorrections(reviewedList(context, QStringLiteral("meanings.txt")));
    check.structures = readNoteExceptions(reviewedList(context, QStringLiteral("structures.txt")));
    QList<CommonCharacter> characters;
    for (qsizetype k = 0; 2 * k < common.size(); ++k)
        characters.append({common[2 * k], readingsLookup(readings, common[2 * k]).split(QStringLiteral(", "))});
    validateNotes(notes, characters, check, !context.tiny(), validation);
}

void buildTables(BuildContext& context)
{
    QElapsedTimer clock;
    clock.start();
    const QString chosenFile = QStringLiteral("characters/main_readings.txt");
    const QHash<QChar, QString> chosen = chosenReadings(
        readCourseText(context.options().courseFolder + u'/' + chosenFile), QStringLiteral("course/") + chosenFile);
    TableData data = readTableSources(context.options().sourcesFolder, CommonCharacterCount, !context.tiny(), chosen);
    data.hsk = hskEntries(readHskSource(hskFolder(context)));
    applyMeaningCorrections(data, readMeaningCorrections(reviewedList(context, QStringLiteral("meanings.txt"))));
    applyStructures(data, readNoteExceptions(reviewedList(context, QStringLiteral("structures.txt"))));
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

// The authored list against the dictionary, the characters' readings and
// the HSK levels, then every record read back as the page finds it.
void validateHsk(const BuildContext& context, const QString& table, Validation& validation)
{
    const QList<HskSourceLevel> source = readHskSource(hskFolder(context));
    for (const QString& problem : hskSourceProblems(source, readHskReferences(context.options().sourcesFolder)))
        validation.check(false, problem);
    const QList<HskEntry> entries = hskEntries(source);
    if (!context.tiny())
        validation.check(entries.size() == HskWordCount,
                         QStringLiteral("the HSK list holds %1 words, not %2").arg(entries.size()).arg(HskWordCount));
    for (int n = 1; n <= entries.size(); ++n) {
        const HskEntry& entry = entries[n - 1];
        const QStringList fields = hskLookup(table, n);
        validation.check(fields.mid(1, 4) == QStringList({entry.word, entry.partsOfSpeech.join(u'、') + u' ', entry.pinyin, entry.english}),
                         QStringLiteral("HSK word %1 (%2) is not found at its record").arg(n).arg(entry.word));
        const QStringList syllables = entry.pinyin.split(u' ');
        validation.check(std::all_of(syllables.begin(), syllables.end(), hskSyllableRecorded),
                         QStringLiteral("HSK word %1 (%2): \"%3\" has syllables without a recording").arg(n).arg(entry.word, entry.pinyin));
    }
    validation.count(QStringLiteral("HSK words"), entries.size());
}

// Every word the course writes with pinyin, outside the HSK list.
QList<WrittenWord> courseWords(const BuildContext& context)
{
    const QString course = context.options().courseFolder;
    QList<WrittenWord> words = noteWords(PronunciationNotes(), QStringLiteral("resources/text/pronunciation_notes.txt"));
    const QDir cards(course + QStringLiteral("/picture"));
    for (const QString& name : cards.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (name != QStringLiteral("card_list.txt") && name != QStringLiteral("category_names.txt"))
            words += cardWords(readCourseText(cards.filePath(name)), QStringLiteral("course/picture/") + name);
    const QString polyphones = QStringLiteral("exercise/dyz/dyz.txt");
    words += polyphoneWords(readCourseText(course + u'/' + polyphones), QStringLiteral("course/") + polyphones);
    return words;
}

// The main readings against pinyin-pro, and every word the course writes
// with pinyin against the tables: one reading per character across the
// course, the HSK list included.
void validateReadings(const BuildContext& context, Validation& validation, const QString& common,
                      const QString& readings, const QString& pinyin)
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
    for (const HskSourceLevel& level : readHskSource(hskFolder(context)))
        for (const HskSourceWord& word : level.words)
            hskList.append({word.entry.word, word.entry.pinyin, word.where, !word.note.isEmpty()});
    validation.failures += readingDisagreements(hskList, reference);
    validation.count(QStringLiteral("HSK words checked against the main readings"), hskList.size());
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
    validateReadings(context, validation, common, readings, pinyin);
    validateCharacterNotes(context, common, readings, notes, validation);
    validation.count(QStringLiteral("common characters"), characters);
    validation.count(QStringLiteral("characters with pinyin"), pinyin.count(QStringLiteral("\r\n")));
    validateHsk(context, hsk, validation);
}

} // namespace

BuildStage tablesStage()
{
    return {QStringLiteral("tables"), buildTables, validateTables};
}
