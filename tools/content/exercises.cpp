#include "stages.h"

#include "syllable_check.h"
#include "dictionary_readings.h"

#include "content/text_readers.h"
#include "pinyin/pinyin_tables.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QFile>
#include <QHash>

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

// The recording stem of a tone-marked syllable in lower case ("Zhuāng" →
// "zhuang1"); empty when it is not one.
QString stemOf(const QString& syllable)
{
    return NumberedSyllable(syllable).value_or(QString()).toLower();
}

QStringList stemsOf(const QString& pinyin)
{
    QStringList stems;
    for (const QString& syllable : pinyin.split(u' '))
        stems.append(stemOf(syllable));
    return stems;
}

bool isInitial(QStringView sound)
{
    return std::find(InitialsTable.begin(), InitialsTable.end(), sound) != InitialsTable.end();
}

// The initial a syllable's letters start with ("zh" for "zhi", none for "an").
QString initialOf(const QString& letters)
{
    QString longest;
    for (const QStringView initial : InitialsTable)
        if (letters.startsWith(initial) && initial.size() > longest.size())
            longest = initial.toString();
    return longest;
}

// Whether a syllable has the sound a file name gives: the initial it starts
// with ("z" but not "zh") or a final it ends in ("an" but not "ang").
bool hasSound(const QString& stem, const QString& sound)
{
    const QString letters = stem.chopped(1);
    return isInitial(sound) ? initialOf(letters) == sound : letters.endsWith(sound);
}

// j, q and x come only before i and ü, and zh, ch, sh, z, c and s never
// do, so a pair of them is matched on what is left without the glide:
// jiān–zhān, jīng–zhēng, jiù–zhòu, jū–zhū.
const QHash<QString, QString> PalatalRests = {
    {QStringLiteral("i"), QStringLiteral("i")},      {QStringLiteral("ia"), QStringLiteral("a")},
    {QStringLiteral("ie"), QStringLiteral("e")},     {QStringLiteral("iao"), QStringLiteral("ao")},
    {QStringLiteral("ian"), QStringLiteral("an")},   {QStringLiteral("iang"), QStringLiteral("ang")},
    {QStringLiteral("in"), QStringLiteral("en")},    {QStringLiteral("ing"), QStringLiteral("eng")},
    {QStringLiteral("iu"), QStringLiteral("ou")},    {QStringLiteral("iong"), QStringLiteral("ong")},
    {QStringLiteral("u"), QStringLiteral("u")},      {QStringLiteral("uan"), QStringLiteral("uan")},
    {QStringLiteral("ue"), QStringLiteral("uo")},    {QStringLiteral("un"), QStringLiteral("un")},
};

bool isPalatal(const QString& initial)
{
    return initial == u"j" || initial == u"q" || initial == u"x";
}

// The syllable with `from` changed into `to`, tone kept ("jian4", j, zh →
// "zhan4"); empty when it does not have `from`.
QString counterpart(const QString& stem, const QString& from, const QString& to)
{
    if (!hasSound(stem, from))
        return {};
    const QString letters = stem.chopped(1);
    if (!isInitial(from))
        return letters.chopped(from.size()) + to + stem.back();
    QString rest = letters.mid(from.size());
    if (isPalatal(from) && !isPalatal(to))
        rest = PalatalRests.value(rest);
    else if (!isPalatal(from) && isPalatal(to))
        rest = PalatalRests.key(rest);
    return rest.isEmpty() ? QString() : to + rest + stem.back();
}

// The problem with a pair of a contrast file, or an empty text: the same
// number of syllables and the same tones, differing only where the first
// word has the first sound and the second word the second.
QString pairProblem(const QString& first, const QString& second, const QStringList& firstStems,
                    const QStringList& secondStems, const QStringList& sounds)
{
    if (firstStems.size() != secondStems.size())
        return QStringLiteral("\"%1\" and \"%2\" differ in length").arg(first, second);
    int contrasted = 0;
    for (qsizetype i = 0; i < firstStems.size(); ++i) {
        if (firstStems[i] == secondStems[i])
            continue;
        if (firstStems[i].back() != secondStems[i].back())
            return QStringLiteral("\"%1\" and \"%2\" differ in tone").arg(first, second);
        if (counterpart(firstStems[i], sounds[0], sounds[1]) != secondStems[i])
            return QStringLiteral("\"%1\" and \"%2\" differ in more than %3 against %4").arg(first, second, sounds[0], sounds[1]);
        ++contrasted;
    }
    return contrasted > 0 ? QString() : QStringLiteral("\"%1\" and \"%2\" do not differ").arg(first, second);
}

// A pair file's line taken apart as the page does.
struct PairLine {
    QString word;
    QString pinyin;
};

PairLine pairLine(const QString& line)
{
    return {line.left(WordLength), line.mid(WordLength, PinyinLength)};
}

// The checks every word of the exercises gets: one readable syllable per
// character, and the reading the word list gives it. A tiny pack's word
// list has only a handful of words; a word it lacks is not checked there.
class WordCheck {
public:
    explicit WordCheck(const BuildContext& context)
        : syllables_(context), words_(readDictionary(context.options().sourcesFolder)), tiny_(context.tiny())
    {
    }

    const SyllableCheck& syllables() const { return syllables_; }

    // `listed`: the word must be in the word list (a phrase need not be).
    QString problem(const QString& word, const QString& pinyin, bool listed) const
    {
        const QString problem = syllables_.problem(word, pinyin);
        if (!problem.isEmpty() || (!words_.lists(word) && (tiny_ || !listed)))
            return problem;
        return words_.problem(word, pinyin);
    }

private:
    SyllableCheck syllables_;
    DictionaryReadings words_;
    bool tiny_;
};

void validatePairFile(const QString& file, const WordCheck& check, Validation& validation)
{
    const QString relative = Folder + file;
    const QStringList lines = LoadLineList(check.syllables().path(relative));
    validation.check(lines.size() == PairLines,
                     QStringLiteral("%1 has %2 lines, not %3").arg(relative).arg(lines.size()).arg(PairLines));
    const QStringList sounds = file.section(u'/', -1).chopped(4).split(u'-');
    QList<QStringList> stems;
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1 line %2").arg(relative).arg(i + 1);
        validation.check(lines[i].size() <= WordLength + PinyinLength,
                         QStringLiteral("%1: the pinyin of \"%2\" is longer than %3 characters").arg(where, lines[i]).arg(PinyinLength));
        const PairLine line = pairLine(lines[i]);
        const QString problem = check.problem(line.word, line.pinyin, true);
        validation.check(problem.isEmpty(), where + QStringLiteral(": ") + problem);
        stems.append(problem.isEmpty() ? stemsOf(line.pinyin) : QStringList());
    }
    if (sounds.size() != 2)
        return;
    for (int i = 0; i < stems.size(); ++i) {
        if (stems[i].isEmpty())
            continue;
        const QString where = QStringLiteral("%1 line %2").arg(relative).arg(i + 1);
        const QString word = pairLine(lines[i]).word;
        if (sounds[0] == sounds[1]) {
            // A file of one sound drills it in every syllable.
            validation.check(std::all_of(stems[i].begin(), stems[i].end(),
                                         [&](const QString& stem) { return hasSound(stem, sounds[0]); }),
                             QStringLiteral("%1: \"%2\" has a syllable without %3").arg(where, word, sounds[0]));
        } else if (i % 2 == 0 && i + 1 < stems.size() && !stems[i + 1].isEmpty()) {
            const QString problem = pairProblem(word, pairLine(lines[i + 1]).word, stems[i], stems[i + 1], sounds);
            validation.check(problem.isEmpty(), where + QStringLiteral(": ") + problem);
        }
    }
}

void validatePolyphonicLine(const QString& line, QChar character, const QString& where, const WordCheck& check,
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
        validation.check(check.syllables().readable(reading), QStringLiteral("%1: reading \"%2\" has no recording").arg(where, reading));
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
            const QString problem = check.problem(word, words.mid(bracket + 1, end - bracket - 1), false);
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
    const WordCheck check(context);
    for (const QString& name : ContrastNames)
        validatePairFile(name + QStringLiteral(".txt"), check, validation);
    for (const QString& name : DiscriminationNames)
        validatePairFile(QStringLiteral("by/") + name + QStringLiteral(".txt"), check, validation);

    const QString relative = Folder + PolyphonicFile;
    const QStringList lines = LoadLineList(check.syllables().path(relative));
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
