#include "stages.h"

#include "syllable_check.h"

#include "content/text_readers.h"
#include "pinyin/pinyin_tables.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QFile>

#include <algorithm>

// The listening exercises of the pronunciation page, authored in
// course/exercise/: the pair files of the contrast and discrimination lists
// and the readings of the polyphonic characters. They go into
// data/exercise/ as UTF-8 with a byte-order mark and CR LF line breaks.

namespace {

const QString Folder = QStringLiteral("data/exercise/");

// The lists the page offers, fixed in the program.
const QStringList ContrastNames = {
    QStringLiteral("an-an"),   QStringLiteral("an-ang"), QStringLiteral("ang-an"), QStringLiteral("ang-ang"),
    QStringLiteral("c-ch"),    QStringLiteral("ch-c"),   QStringLiteral("en-en"),  QStringLiteral("en-eng"),
    QStringLiteral("eng-en"),  QStringLiteral("eng-eng"), QStringLiteral("in-in"), QStringLiteral("in-ing"),
    QStringLiteral("ing-in"),  QStringLiteral("ing-ing"), QStringLiteral("l-l"),   QStringLiteral("l-n"),
    QStringLiteral("n-l"),     QStringLiteral("n-n"),    QStringLiteral("ong-ong"), QStringLiteral("s-sh"),
    QStringLiteral("sh-s"),    QStringLiteral("z-zh"),   QStringLiteral("zh-z"),
};
const QStringList DiscriminationNames = {
    QStringLiteral("an-ang"), QStringLiteral("ch-c"), QStringLiteral("en-eng"),   QStringLiteral("j-zh"),
    QStringLiteral("n-l"),    QStringLiteral("q-ch"), QStringLiteral("sh-s"),     QStringLiteral("uan-uang"),
    QStringLiteral("zh-z"),   QStringLiteral("x-sh"),
};
const QString PolyphonicFile = QStringLiteral("dyz/dyz.txt");
// Line n of the polyphonic file belongs to character n.
const QString PolyphonicCharacters = QStringLiteral("阿背奔别屏卜刨参藏曾差颤场朝称重臭处畜揣传创答担弹当倒的得调恶分缝干更勾行好");

// The page fills 28 slots, two per pair; a pair line holds a two-character
// word and at most 15 characters of pinyin.
const int PairLines = 28;
const int WordLength = 2;
const int PinyinLength = 15;
// The page reads this much of a polyphonic line after its digit.
const int PolyphonicTextLength = 300;
const int MaxReadings = 4;
const int MaxWords = 6;
const int MaxWordsOfLastRow = 3;

// Every exercise file, by its path under data/exercise/ and course/exercise/.
QStringList exerciseFiles()
{
    QStringList files;
    for (const QString& name : ContrastNames)
        files.append(name + QStringLiteral(".txt"));
    for (const QString& name : DiscriminationNames)
        files.append(QStringLiteral("by/") + name + QStringLiteral(".txt"));
    files.append(PolyphonicFile);
    return files;
}

QByteArray normalised(const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read \"%1\". %2").arg(path, source.errorString()));
    return markedUtf8Lines(splitLines(decodeText(source.readAll())));
}

void buildExercises(BuildContext& context)
{
    const QString sources = context.options().courseFolder + QStringLiteral("/exercise/");
    const QStringList files = exerciseFiles();
    for (const QString& file : files)
        context.writeOutput(Folder + file, normalised(sources + file));
    context.report(QStringLiteral("exercises"), QStringLiteral("%1 contrast, %2 discrimination, %3 polyphonic characters")
                                                    .arg(ContrastNames.size())
                                                    .arg(DiscriminationNames.size())
                                                    .arg(PolyphonicCharacters.size()));
}

// The plain letters of a syllable in lower case ("Zhuāng" → "zhuang").
QString plainLetters(const QString& syllable)
{
    QString stem = NumberedSyllable(syllable).value_or(QString()).toLower();
    stem.chop(1);
    return stem;
}

// Whether a syllable has the sound a file name gives: an initial it starts
// with ("z" but not "zh") or a final it ends in ("an" but not "ang").
bool hasSound(const QString& syllable, const QString& sound)
{
    const QString plain = plainLetters(syllable);
    if (std::find(InitialsTable.begin(), InitialsTable.end(), sound) != InitialsTable.end())
        return plain.startsWith(sound) && !(sound.size() == 1 && plain.mid(1, 1) == u"h" && QStringLiteral("zcs").contains(sound));
    return plain.endsWith(sound);
}

void validatePairFile(const QString& file, const SyllableCheck& check, Validation& validation)
{
    const QString relative = Folder + file;
    const QStringList lines = LoadLineList(check.path(relative));
    validation.check(lines.size() == PairLines,
                     QStringLiteral("%1 has %2 lines, not %3").arg(relative).arg(lines.size()).arg(PairLines));
    const QString name = file.section(u'/', -1).chopped(4);
    const QStringList sounds = name.split(u'-');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString where = QStringLiteral("%1 line %2").arg(relative).arg(i + 1);
        validation.check(line.size() <= WordLength + PinyinLength,
                         QStringLiteral("%1: the pinyin of \"%2\" is longer than %3 characters").arg(where, line).arg(PinyinLength));
        const QString pinyin = line.mid(WordLength, PinyinLength);
        const QString problem = check.problem(line.left(WordLength), pinyin);
        validation.check(problem.isEmpty(), where + QStringLiteral(": ") + problem);
        if (!problem.isEmpty() || sounds.size() != 2)
            continue;
        const QString& sound = sounds[i % 2];
        const QStringList syllables = pinyin.split(u' ');
        validation.check(std::any_of(syllables.begin(), syllables.end(),
                                     [&](const QString& syllable) { return hasSound(syllable, sound); }),
                         QStringLiteral("%1: \"%2\" has no syllable with %3").arg(where, line, sound));
    }
}

void validatePolyphonicLine(const QString& line, QChar character, const QString& where, const SyllableCheck& check,
                            Validation& validation)
{
    const int readings = line.isEmpty() ? 0 : line[0].digitValue();
    if (readings < 1 || readings > MaxReadings) {
        validation.failures.append(QStringLiteral("%1 does not start with a digit from 1 to %2").arg(where).arg(MaxReadings));
        return;
    }
    validation.check(line.size() - 1 <= PolyphonicTextLength,
                     QStringLiteral("%1 is longer than %2 characters after its digit").arg(where).arg(PolyphonicTextLength));
    QString rest = line.mid(1, PolyphonicTextLength);
    for (int k = 0; k < readings; ++k) {
        const qsizetype open = rest.indexOf(u'(');
        const qsizetype close = rest.indexOf(u')');
        if (open != 0 || close < 0) {
            validation.failures.append(QStringLiteral("%1: reading %2 is not \"(pinyin)\"").arg(where).arg(k + 1));
            return;
        }
        const QString reading = rest.mid(1, close - 1);
        validation.check(check.readable(reading), QStringLiteral("%1: reading \"%2\" has no recording").arg(where, reading));
        rest = rest.mid(close + 1);
        const qsizetype next = rest.indexOf(u'(');
        QString words = next < 0 ? QString() : rest.left(next);
        rest = next < 0 ? QString() : rest.mid(next);
        int count = 0;
        while (!words.isEmpty()) {
            const qsizetype bracket = words.indexOf(u'[');
            const qsizetype end = words.indexOf(u']');
            if (bracket <= 0 || end < bracket) {
                validation.failures.append(QStringLiteral("%1: \"%2\" is not word[pinyin]").arg(where, words));
                break;
            }
            const QString word = words.left(bracket);
            const QString problem = check.problem(word, words.mid(bracket + 1, end - bracket - 1));
            validation.check(problem.isEmpty(), where + QStringLiteral(": ") + problem);
            validation.check(word.contains(character), QStringLiteral("%1: \"%2\" lacks %3").arg(where, word, character));
            words = words.mid(end + 1);
            ++count;
        }
        const int room = k == MaxReadings - 1 ? MaxWordsOfLastRow : MaxWords;
        validation.check(count >= 1 && count <= room,
                         QStringLiteral("%1: reading \"%2\" has %3 words, not 1 to %4").arg(where, reading).arg(count).arg(room));
    }
    // The closing "(" lets the page show the last reading's words.
    validation.check(rest == u"(", QStringLiteral("%1 does not end its last reading with \"(\"").arg(where));
}

void validateExercises(const BuildContext& context, Validation& validation)
{
    const SyllableCheck check(context);
    for (const QString& name : ContrastNames)
        validatePairFile(name + QStringLiteral(".txt"), check, validation);
    for (const QString& name : DiscriminationNames)
        validatePairFile(QStringLiteral("by/") + name + QStringLiteral(".txt"), check, validation);

    const QString relative = Folder + PolyphonicFile;
    const QStringList lines = LoadLineList(check.path(relative));
    validation.check(lines.size() == PolyphonicCharacters.size(),
                     QStringLiteral("%1 has %2 lines, not %3").arg(relative).arg(lines.size()).arg(PolyphonicCharacters.size()));
    for (int i = 0; i < std::min<qsizetype>(lines.size(), PolyphonicCharacters.size()); ++i)
        validatePolyphonicLine(lines[i], PolyphonicCharacters[i], QStringLiteral("%1 line %2").arg(relative).arg(i + 1),
                               check, validation);

    validation.count(QStringLiteral("contrast exercises"), ContrastNames.size());
    validation.count(QStringLiteral("discrimination exercises"), DiscriminationNames.size());
    validation.count(QStringLiteral("polyphonic characters"), lines.size());
}

} // namespace

BuildStage exercisesStage()
{
    return {QStringLiteral("exercises"), buildExercises, validateExercises};
}
