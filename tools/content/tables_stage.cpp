#include "character_notes.h"
#include "stages.h"
#include "tables.h"

#include "content/text_readers.h"
#include "pinyin/speak_pinyin.h"

#include <QElapsedTimer>

// The character tables and the HSK word list, read back the way the pages
// look records up.

namespace {

constexpr qsizetype CommonCharacterCount = 3500;
constexpr qsizetype HskWordCount = 1033;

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
    const TableSourcePaths paths;
    const QHash<QString, QHash<QChar, QString>> unihan = readUnihanFields(
        sources, paths.radicalStrokes, {QStringLiteral("kRSUnicode"), QStringLiteral("kTotalStrokes")});
    NoteCheckSources check;
    check.hanziRadicals = readTableSource(sources, paths.hanziRadicals);
    check.decompositions = readTableSource(sources, paths.decomposition);
    check.cjkRadicals = readTableSource(sources, paths.radicals);
    check.dictionary = readTableSource(sources, paths.dictionary);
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
    TableData data = readTableSources(context.options().sourcesFolder, CommonCharacterCount, HskWordCount,
                                      !context.tiny());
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
    validateCharacterNotes(context, common, readings, notes, validation);
    validation.count(QStringLiteral("common characters"), characters);
    validation.count(QStringLiteral("characters with pinyin"), pinyin.count(QStringLiteral("\r\n")));
    validation.count(QStringLiteral("HSK words"), hskWords);
}

} // namespace

BuildStage tablesStage()
{
    return {QStringLiteral("tables"), buildTables, validateTables};
}
