#include "reading_checks.h"

#include "character_readings.h"
#include "written_pinyin.h"

#include "platform/errors/app_error.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString OpinionScript = QStringLiteral(TONAVO_CONTENT_SCRIPTS_DIR "/reading_opinion.js");

QString where(const QString& file, qsizetype line)
{
    return QStringLiteral("%1:%2").arg(file).arg(line + 1);
}

// "nǎr" for 哪儿 reads as "nǎ er": one syllable to each character. Empty
// when the syllables do not pair up with the characters.
QStringList syllablesOf(const WrittenWord& written)
{
    QStringList syllables;
    for (const auto& [characters, syllable] : syllableUnits(written.word, written.pinyin)) {
        if (characters.size() == 2)
            syllables << syllable.chopped(1) << QStringLiteral("er");
        else
            syllables << syllable;
    }
    return syllables;
}

bool dictionaryConfirms(const ReadingReference& reference, const QString& word, qsizetype index,
                        const QString& syllable)
{
    for (const QStringList& reading : reference.dictionary.value(word))
        if (index < reading.size() && (reading[index] == syllable || withoutTone(reading[index]) == syllable))
            return true;
    return false;
}

// The problem with character `index` of a written word, or an empty text.
QString syllableProblem(const WrittenWord& written, qsizetype index, const QString& syllable,
                        const ReadingReference& reference)
{
    const QChar c = written.word[index];
    const QString main = reference.mainReading(c);
    if (main.isEmpty() || syllable == main)
        return {};
    const bool neutralInWord = written.word.size() > 1 && syllable == withoutTone(syllable);
    if (withoutTone(syllable) == withoutTone(main) && (neutralInWord || changesToneInSpeech(c)))
        return {};
    const QStringList readings = reference.readings(c);
    const bool standard = std::any_of(readings.begin(), readings.end(),
                                      [&](const QString& r) { return r == syllable || withoutTone(r) == syllable; });
    const bool unjudged = !reference.dictionaryIsComplete && !reference.dictionary.contains(written.word);
    if (standard && (unjudged || written.reviewed || dictionaryConfirms(reference, written.word, index, syllable)))
        return {};
    return QStringLiteral("%1: %2 in %3 [%4] reads %5, the table's main reading is %6%7")
        .arg(written.where, QString(c), written.word, written.pinyin, syllable, main,
             standard ? QStringLiteral(", and the dictionary does not read the word so")
                      : QStringLiteral(", and %1 is not one of its standard readings").arg(syllable));
}

} // namespace

QHash<QChar, ReadingOpinion> secondOpinion(const QString& sourcesFolder, const QString& characters)
{
    QProcess node;
    node.start(QStringLiteral("node"), {OpinionScript, sourcesFolder});
    if (!node.waitForStarted(10000))
        throw AppError(QStringLiteral("Cannot run node for the readings' second opinion: %1").arg(node.errorString()));
    node.write(characters.toUtf8());
    node.closeWriteChannel();
    if (!node.waitForFinished(120000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        throw AppError(QStringLiteral("%1 failed: %2")
                           .arg(OpinionScript, QString::fromUtf8(node.readAllStandardError()).trimmed()));
    return parseOpinions(QString::fromUtf8(node.readAllStandardOutput()));
}

QHash<QChar, ReadingOpinion> parseOpinions(const QString& output)
{
    QHash<QChar, ReadingOpinion> opinions;
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() != 3 || fields[0].size() != 1 || fields[1].isEmpty())
            throw AppError(QStringLiteral("The readings' second opinion, line %1, is not \"character, reading, "
                                          "readings\": \"%2\"")
                               .arg(i + 1)
                               .arg(lines[i]));
        opinions.insert(fields[0][0], {fields[1], fields[2].split(u' ', Qt::SkipEmptyParts)});
    }
    return opinions;
}

QList<ReadingException> parseReadingExceptions(const QString& text, const QString& file)
{
    QList<ReadingException> exceptions;
    for (const ReviewedLine& line :
         reviewedLines(text, file, 3, QStringLiteral("character, our reading, pinyin-pro's reading, why")))
        exceptions.append({line.character, line.fields[0], line.fields[1], line.reason, line.line});
    return exceptions;
}

QStringList compareWithOpinions(const QList<std::pair<QChar, QString>>& mainReadings,
                                const QHash<QChar, ReadingOpinion>& opinions, const QList<ReadingException>& exceptions,
                                const QString& exceptionsFile)
{
    QHash<QChar, const ReadingException*> explained;
    for (const ReadingException& exception : exceptions)
        explained.insert(exception.character, &exception);
    QStringList failures;
    for (const auto& [c, ours] : mainReadings) {
        const QString theirs = opinions.value(c).main;
        const ReadingException* exception = explained.value(c);
        if (exception && (exception->ours != ours || exception->theirs != theirs))
            failures.append(QStringLiteral("%1:%2: %3 is listed as %4 against pinyin-pro's %5, but reads %6 against %7")
                                .arg(exceptionsFile)
                                .arg(exception->line)
                                .arg(c)
                                .arg(exception->ours, exception->theirs, ours, theirs.isEmpty() ? QStringLiteral("nothing") : theirs));
        else if (!exception && ours != theirs)
            failures.append(QStringLiteral("%1: main reading %2, pinyin-pro reads %3; explain it in %4 or fix it")
                                .arg(c)
                                .arg(ours, theirs.isEmpty() ? QStringLiteral("nothing") : theirs, exceptionsFile));
    }
    return failures;
}

QList<WrittenWord> noteWords(const QString& text, const QString& file)
{
    QList<WrittenWord> words;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.startsWith(u'[') || !line.endsWith(u']'))
            continue;
        for (const QString& example : line.mid(1, line.size() - 2).split(u',', Qt::SkipEmptyParts)) {
            const qsizetype split = std::find_if(example.begin(), example.end(), [](QChar c) { return c.unicode() < 0x2E80; }) - example.begin();
            words.append({example.left(split), example.mid(split).replace(u'_', u' '), where(file, i)});
        }
    }
    return words;
}

QList<WrittenWord> cardWords(const QString& text, const QString& file)
{
    QList<WrittenWord> words;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].trimmed().split(u',');
        if (fields.size() >= 3)
            words.append({fields[0], fields[2], where(file, i)});
    }
    return words;
}

QList<WrittenWord> polyphoneWords(const QString& text, const QString& file)
{
    static const QRegularExpression pair(QStringLiteral(R"(([^\[\]()]+)\[([^\]]*)\])"));
    QList<WrittenWord> words;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (QRegularExpressionMatchIterator it = pair.globalMatch(lines[i]); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.append({m.captured(1), m.captured(2), where(file, i)});
        }
    return words;
}

QStringList readingDisagreements(const QList<WrittenWord>& words, const ReadingReference& reference)
{
    QStringList failures;
    for (const WrittenWord& written : words) {
        const QStringList syllables = syllablesOf(written);
        if (syllables.size() != written.word.size()) {
            failures.append(QStringLiteral("%1: %2 [%3] has %4 characters but %5 syllables")
                                .arg(written.where, written.word, written.pinyin)
                                .arg(written.word.size())
                                .arg(written.pinyin.split(u' ', Qt::SkipEmptyParts).size()));
            continue;
        }
        for (qsizetype i = 0; i < syllables.size(); ++i)
            if (const QString problem = syllableProblem(written, i, syllables[i], reference); !problem.isEmpty())
                failures.append(problem);
    }
    return failures;
}
