#include "stages.h"
#include "dictionary_readings.h"

#include "content/text_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString CourseFolder = QStringLiteral(TONAVO_LANGUAGE_DIR "/..");
const QString TinySources = QStringLiteral(TONAVO_FIXTURES_DIR "/content");

// A tiny build of the exercises stage into its own folder.
class TinyExercises {
public:
    explicit TinyExercises(const QString& sources = TinySources) : context_({folder_.path(), CourseFolder, sources, true})
    {
        exercisesStage().build(context_);
    }

    BuildContext& context() { return context_; }
    QStringList lines(const QString& path) const { return LoadLineList(context_.outputPath(path)); }
    QByteArray bytes(const QString& path) const
    {
        QFile file(context_.outputPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    BuildContext context_;
};

Validation validated(const BuildContext& context)
{
    Validation validation;
    exercisesStage().validate(context, validation);
    return validation;
}

TEST(ExercisesBuild, TinyBuildPassesItsOwnValidation)
{
    TinyExercises exercises;
    const Validation validation = validated(exercises.context());
    EXPECT_TRUE(validation.failures.isEmpty()) << validation.failures.join(u'\n').toStdString();
    for (const QString& count : {QStringLiteral("contrast exercises: 23"), QStringLiteral("discrimination exercises: 10"),
                                 QStringLiteral("polyphonic characters: 38")})
        EXPECT_TRUE(validation.counts.contains(count)) << count.toStdString();
    EXPECT_EQ(exercises.context().written(), 34);
}

TEST(ExercisesBuild, FilesAreUtf8WithMarkAndCrLf)
{
    const TinyExercises exercises;
    for (const QString& path : {QStringLiteral("data/exercise/an-an.txt"), QStringLiteral("data/exercise/by/x-sh.txt"),
                                QStringLiteral("data/exercise/dyz/dyz.txt")}) {
        const QByteArray bytes = exercises.bytes(path);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << path.toStdString();
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << path.toStdString();
    }
}

TEST(ExercisesBuild, PairFilesReadAsTheFirstLinesOfThePage)
{
    const TinyExercises exercises;
    const QStringList anAn = exercises.lines(QStringLiteral("data/exercise/an-an.txt"));
    ASSERT_EQ(anAn.size(), 28);
    EXPECT_EQ(anAn[0], QStringLiteral("谈判tán pàn"));
    EXPECT_EQ(anAn[0].left(2), QStringLiteral("谈判"));
    EXPECT_EQ(anAn[0].mid(2, 15), QStringLiteral("tán pàn"));

    // Pair 0 of a contrast file: the first sound, then the second.
    const QStringList anAng = exercises.lines(QStringLiteral("data/exercise/an-ang.txt"));
    ASSERT_GE(anAng.size(), 2);
    EXPECT_EQ(anAng[0], QStringLiteral("反问fǎn wèn"));
    EXPECT_EQ(anAng[1], QStringLiteral("访问fǎng wèn"));
    EXPECT_EQ(exercises.lines(QStringLiteral("data/exercise/by/uan-uang.txt")).value(1), QStringLiteral("激光jī guāng"));
}

// A polyphonic line taken apart the way the page does: the digit, then per
// reading "(pinyin)" and the words up to the next "(", each word[pinyin].
struct Reading {
    QString pinyin;
    QStringList words;
    QStringList wordPinyins;
};

QList<Reading> readingsOf(const QString& line)
{
    QList<Reading> readings;
    const int count = line.left(1).toInt();
    QString rest = line.mid(1, 300);
    for (int k = 0; k < count; ++k) {
        Reading reading;
        const qsizetype open = rest.indexOf(u'(');
        const qsizetype close = rest.indexOf(u')');
        reading.pinyin = rest.mid(open + 1, close - open - 1);
        rest = rest.mid(close + 1);
        const qsizetype next = rest.indexOf(u'(');
        QString words = next < 0 ? QString() : rest.left(next);
        rest = next < 0 ? QString() : rest.mid(next);
        while (!words.isEmpty()) {
            const qsizetype bracket = words.indexOf(u'[');
            const qsizetype end = words.indexOf(u']');
            reading.words.append(words.left(bracket));
            reading.wordPinyins.append(words.mid(bracket + 1, end - bracket - 1));
            words = words.mid(end + 1);
        }
        readings.append(reading);
    }
    return readings;
}

TEST(ExercisesBuild, PolyphonicLinesShowEveryReadingWithItsWords)
{
    const TinyExercises exercises;
    const QStringList lines = exercises.lines(QStringLiteral("data/exercise/dyz/dyz.txt"));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2(ā)阿姨[ā yí]"))) << lines[0].toStdString();

    // 的, line 27: four readings, the last one's words shown too.
    const QList<Reading> de = readingsOf(lines[27]);
    ASSERT_EQ(de.size(), 4);
    EXPECT_EQ(de[0].pinyin, QStringLiteral("de"));
    EXPECT_EQ(de[1].pinyin, QStringLiteral("dí"));
    EXPECT_EQ(de[2].pinyin, QStringLiteral("dì"));
    EXPECT_EQ(de[3].words.value(0), QStringLiteral("的士"));
    EXPECT_EQ(de[1].words.value(0), QStringLiteral("的确"));
    EXPECT_EQ(de[1].wordPinyins.value(0), QStringLiteral("dí què"));
    EXPECT_EQ(de[2].words.value(0), QStringLiteral("目的"));

    // Every reading of every line has words, and the last reading is
    // followed by the "(" that lets the page show them.
    const QString characters = QStringLiteral("阿背奔别屏卜刨参藏曾差颤场朝称重臭处畜揣传创答担弹当倒的得调恶分缝干更勾行好");
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith(u'(')) << i;
        const QList<Reading> readings = readingsOf(lines[i]);
        for (const Reading& reading : readings) {
            EXPECT_FALSE(reading.words.isEmpty()) << i << ' ' << reading.pinyin.toStdString();
            for (const QString& word : reading.words)
                EXPECT_TRUE(word.contains(characters[i])) << i << ' ' << word.toStdString();
        }
    }
}

TEST(ExercisesBuild, SecondBuildWritesNothing)
{
    TinyExercises first;
    const QByteArray before = first.bytes(QStringLiteral("data/exercise/dyz/dyz.txt"));
    BuildContext again(first.context().options());
    exercisesStage().build(again);
    EXPECT_EQ(again.written(), 0);
    EXPECT_EQ(again.unchanged(), 34);
    EXPECT_EQ(first.bytes(QStringLiteral("data/exercise/dyz/dyz.txt")), before);
}

// Faults an author can make, each caught by the validation of a tiny build.
TEST(ExercisesBuild, ValidationCatchesAuthoringFaults)
{
    struct Fault {
        const char* what;
        QString file;
        int line;
        QString text;
        QString failure;
    };
    const QList<Fault> faults = {
        {"not a syllable", QStringLiteral("an-an.txt"), 0, QStringLiteral("谈判tán pàx"), QStringLiteral("has no recording")},
        {"a double blank", QStringLiteral("an-an.txt"), 0, QStringLiteral("谈判tán  pàn"), QStringLiteral("syllables")},
        {"pinyin too long", QStringLiteral("an-an.txt"), 0, QStringLiteral("谈判zhuāng zhuāng zhuāng"),
         QStringLiteral("longer than 15")},
        {"a pair the wrong way round", QStringLiteral("an-ang.txt"), 0, QStringLiteral("访问fǎng wèn"),
         QStringLiteral("line 1: \"访问\" and \"访问\" do not differ")},
        {"a pair told apart by tone", QStringLiteral("an-ang.txt"), 1, QStringLiteral("放问fàng wèn"),
         QStringLiteral("line 1: \"反问\" and \"放问\" differ in tone")},
        {"a pair that differs beyond its sounds", QStringLiteral("an-ang.txt"), 1, QStringLiteral("访遍fǎng biàn"),
         QStringLiteral("more than an against ang")},
        {"a palatal pair off the glide", QStringLiteral("by/j-zh.txt"), 1, QStringLiteral("制度zhù dù"),
         QStringLiteral("line 1: \"季度\" and \"制度\" differ in more than j against zh")},
        {"a word of a one-sound file without it", QStringLiteral("n-n.txt"), 0, QStringLiteral("南方nán fāng"),
         QStringLiteral("n-n.txt line 1: \"南方\" has a syllable without n")},
        {"a digit that does not match", QStringLiteral("dyz/dyz.txt"), 0,
         QStringLiteral("3(ā)阿姨[ā yí](ē)阿胶[ē jiāo]("), QStringLiteral("reading 3")},
        {"no closing (", QStringLiteral("dyz/dyz.txt"), 0, QStringLiteral("2(ā)阿姨[ā yí](ē)阿胶[ē jiāo]"),
         QStringLiteral("does not end its last reading")},
        {"a word of another character", QStringLiteral("dyz/dyz.txt"), 1,
         QStringLiteral("2(ā)阿姨[ā yí](ē)阿胶[ē jiāo]("), QStringLiteral("lacks 背")},
        {"a reading without words", QStringLiteral("dyz/dyz.txt"), 0, QStringLiteral("2(ā)阿姨[ā yí](ē)("),
         QStringLiteral("has 0 words")},
    };
    for (const Fault& fault : faults) {
        TinyExercises exercises;
        const QString path = exercises.context().outputPath(QStringLiteral("data/exercise/") + fault.file);
        QStringList lines = exercises.lines(QStringLiteral("data/exercise/") + fault.file);
        lines[fault.line] = fault.text;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
        file.close();
        const QStringList failures = validated(exercises.context()).failures;
        EXPECT_TRUE(failures.join(u'\n').contains(fault.failure)) << fault.what << ": " << failures.join(u'\n').toStdString();
    }
}

// The word list's readings against the pinyin the course writes.
TEST(DictionaryReadings, MatchTheListWithSpokenToneChangesAndNeutralTones)
{
    const DictionaryReadings words(parseDictionary(QStringLiteral(
        "# comment [ignored]\n"
        "談判 谈判 [tan2 pan4] /to negotiate/\n"
        "一般 一般 [yi1 ban1] /general/\n"
        "一樣 一样 [yi1 yang4] /same/\n"
        "一個 一个 [yi1 ge4] /one/\n"
        "不是 不是 [bu4 shi4] /no/\n"
        "不要 不要 [bu4 yao4] /don't/\n"
        "不好 不好 [bu4 hao3] /not good/\n"
        "第一 第一 [di4 yi1] /first/\n"
        "知識 知识 [zhi1 shi5] /knowledge/\n"
        "力量 力量 [li4 liang4] /strength/\n"
        "旅客 旅客 [lu:3 ke4] /traveler/\n"
        "中國 中国 [Zhong1 guo2] /China/\n"
        "行 行 [xing2] /to walk/\n"
        "行 行 [hang2] /row/\n"
        "not an entry\n")));
    struct Case {
        const char16_t* word;
        const char16_t* pinyin;
        bool matches;
    };
    const Case cases[] = {
        {u"谈判", u"tán pàn", true},     {u"谈判", u"tān pàn", false},   {u"一般", u"yì bān", true},
        {u"一般", u"yī bān", true},      {u"一般", u"yí bān", false},    {u"一样", u"yí yàng", true},
        {u"不要", u"bú yào", true},      {u"不好", u"bú hǎo", false},    {u"第一", u"dì yì", false},
        {u"知识", u"zhī shi", true},     {u"知识", u"zhī shí", false},   {u"力量", u"lì liang", true},
        {u"力量", u"li liàng", false},   {u"旅客", u"lǚ kè", true},      {u"中国", u"zhōng guó", true},
        {u"行", u"háng", true},          {u"行", u"hàng", false},        {u"谈判", u"tán", false},
        // The tone change follows the tone the next syllable has, not the
        // neutral one it is written with.
        {u"一个", u"yí ge", true},       {u"一个", u"yì ge", false},     {u"不是", u"bú shi", true},
    };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        EXPECT_EQ(words.problem(word, QString::fromUtf16(c.pinyin)).isEmpty(), c.matches)
            << word.toStdString() << ' ' << QString::fromUtf16(c.pinyin).toStdString();
    }
    EXPECT_FALSE(words.lists(QStringLiteral("南方")));
    EXPECT_TRUE(words.problem(QStringLiteral("南方"), QStringLiteral("nán fāng")).contains(u"not in the word list"));
}

// A word whose pinyin the word list contradicts fails with its file and
// line; a tiny build skips the words its small list lacks.
TEST(ExercisesBuild, ValidationChecksWordsAgainstTheWordList)
{
    QTemporaryDir sources;
    ASSERT_TRUE(QDir(sources.path()).mkpath(QStringLiteral("chinese-lexicon/dictionary")));
    QFile list(sources.path() + QStringLiteral("/chinese-lexicon/dictionary/cedict.js"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("module.exports = `\n談判 谈判 [tan2 pan4] /to negotiate/\n展覽 展览 [zhan3 lan3] /exhibition/\n`\n");
    list.close();

    TinyExercises exercises(sources.path());
    const QStringList before = validated(exercises.context()).failures;
    EXPECT_TRUE(before.isEmpty()) << before.join(u'\n').toStdString();

    const QString path = exercises.context().outputPath(QStringLiteral("data/exercise/an-an.txt"));
    QStringList lines = exercises.lines(QStringLiteral("data/exercise/an-an.txt"));
    lines[1] = QStringLiteral("展览zhǎn lán");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    file.close();
    const QStringList failures = validated(exercises.context()).failures;
    ASSERT_EQ(failures.size(), 1) << failures.join(u'\n').toStdString();
    EXPECT_EQ(failures[0], QStringLiteral("data/exercise/an-an.txt line 2: \"展览\" reads \"zhǎn lán\" but the word list has zhan3 lan3"));
}

} // namespace
