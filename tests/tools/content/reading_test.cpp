/*
 * Tests the tools that turn reading sources into the app's reading files: the parsers for titled
 * records, tongue twisters, JSON poems and poem corrections, the writers and finders of the keyed
 * poems and jokes files, and the whole reading stage. Parser tests feed bytes from memory and look
 * for a substring of the thrown message, so each error text is part of what is tested. Layout
 * tests check that each record written by poemsFileText or jokesFileText is found again by
 * poemText or jokeText. The ReadingBuild tests build the stage into a fresh temporary folder, then
 * validate it, rebuild it or tamper with its output.
 */
#include "reading_layout.h"
#include "reading_sources.h"
#include "stages.h"

#include "characters/reading_lookup.h"
#include "content/text_readers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The course folder is the parent of the language folder.
const QString CourseFolder = QStringLiteral(TONAVO_LANGUAGE_DIR "/..");
const QString TinySources = QStringLiteral(TONAVO_FIXTURES_DIR "/content");

// Returns the message of the std::exception that parse throws, or "no error" if it returns
// normally. That text holds none of the expected phrases, so a parse that wrongly succeeds fails
// the EXPECT_NE checks. Exceptions not derived from std::exception are not caught here.
std::string errorOf(const std::function<void()>& parse)
{
    try {
        parse();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// Titles spell the index with one Chinese digit per decimal digit, so titles are unique and hold
// no ASCII digits that could look like keys. For i = 103 the title is 一零三 and the text is 一零三, a
// blank line, then 第一零三个。
QList<ReadingRecord> numberedRecords(int count)
{
    const QString digits = QStringLiteral("零一二三四五六七八九");
    QList<ReadingRecord> records;
    for (int i = 0; i < count; ++i) {
        QString spelled;
        for (QChar digit : QString::number(i))
            spelled += digits[digit.digitValue()];
        records.append({spelled, spelled + QStringLiteral("\r\n\r\n第") + spelled + QStringLiteral("个。")});
    }
    return records;
}

// One group of poems in the collection's layout.
QByteArray poemsJson(const QStringList& paragraphsOfEachPoem)
{
    // Each string in paragraphsOfEachPoem is pasted unescaped as the body of one poem's paragraphs
    // array, so callers pass already quoted JSON strings. Title and poet are in traditional
    // characters; the poem test expects them simplified to 无题 and 李商隐.
    QByteArray json = "{\"content\": [{\"type\": \"七言律詩\", \"content\": [";
    for (int i = 0; i < paragraphsOfEachPoem.size(); ++i)
        json += (i ? ", " : "") + QStringLiteral("{\"chapter\": \"無題\", \"author\": \"李商隱\", \"paragraphs\": [%1]}")
                                      .arg(paragraphsOfEachPoem[i])
                                      .toUtf8();
    return json + "]}]}";
}

} // namespace

TEST(ReadingSources, TitledRecordsTakeTheirTitleABlankLineAndTheTrimmedBody)
{
    // Covers a UTF-8 byte order mark, a leading blank line, a title with a trailing space, a body
    // with its own blank lines, extra blank lines before the next heading, and LF-only line ends.
    // The output joins lines with CRLF and adds the blank line after the title even where the
    // source has none.
    const QByteArray file = "\xEF\xBB\xBF\r\n## 百发百中 \r\n\r\n射箭。\r\n\r\n意思：成功。\r\n\r\n\n## 对牛弹琴\n弹琴。\n";
    const QList<ReadingRecord> records = parseTitledRecords(file, QStringLiteral("stories.txt"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], (ReadingRecord{QStringLiteral("百发百中"), QStringLiteral("百发百中\r\n\r\n射箭。\r\n\r\n意思：成功。")}));
    EXPECT_EQ(records[1], (ReadingRecord{QStringLiteral("对牛弹琴"), QStringLiteral("对牛弹琴\r\n\r\n弹琴。")}));
}

TEST(ReadingSources, MalformedTitledRecordsAreRefusedWithTheirPlace)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "no records"},
        {"\r\n\r\n", "no records"},
        {"开头\n## 笑话\n好笑。\n", "line 1: text before the first"},
        {"## 笑话\n好笑。\n## \n还有。\n", "line 3: a record without a title"},
        {"## 笑话\n好笑。\n## 笑话\n还有。\n", "line 3: the title \"笑话\" is already used on line 1"},
        {"## 笑话\n好笑。\n## 空的\n\n## 第三\n有。\n", "line 3: the record \"空的\" has no text"},
        {"## 笑话\n好[笑]。\n", "line 2: \"[\" is not allowed"},
        {QByteArrayLiteral("## 笑话\n好\x00笑。\n"), "line 2: control character U+0000"},
        {"## 笑话\n\xC3\x28\n", "not valid UTF-8"},
    };
    for (const auto& [bytes, expected] : cases) {
        // The third argument, "[]", is what makes the "[" case an error. Line numbers in the
        // messages count from 1 and include blank lines.
        const std::string error = errorOf([&bytes = bytes] { parseTitledRecords(bytes, QStringLiteral("jokes.txt"), QStringLiteral("[]")); });
        EXPECT_NE(error.find(expected), std::string::npos) << bytes.toStdString() << " → " << error;
        // rfind at position 0 is a prefix test: each message must begin with the file name.
        EXPECT_EQ(error.rfind("jokes.txt", 0), 0u) << error;
    }
}

TEST(ReadingSources, TongueTwistersAreTheWholeTextUnderBothHeadings)
{
    // Leading and trailing blank lines are dropped and LF becomes CRLF, but the inner blank line
    // stays. A text missing either heading is refused.
    EXPECT_EQ(parseTongueTwisters("\n【声母】\n八百标兵。\n\n【韵母】\r\n扁担长。\n\n", QStringLiteral("t.txt")),
              QStringLiteral("【声母】\r\n八百标兵。\r\n\r\n【韵母】\r\n扁担长。"));
    const std::string error = errorOf([] { parseTongueTwisters("【声母】\n八百标兵。\n", QStringLiteral("t.txt")); });
    EXPECT_NE(error.find("no heading line \"【韵母】\""), std::string::npos) << error;
}

TEST(ReadingSources, PoemsAreSimplifiedAndTitledByTheirPoet)
{
    QFile fixture(TinySources + u'/' + QLatin1String(PoemsPackageFile));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QList<ReadingRecord> poems = parsePoems(fixture.readAll(), fixture.fileName());
    ASSERT_EQ(poems.size(), 3);
    // The title puts the poet in ASCII parentheses before the chapter. The text is the chapter,
    // the poet, a blank line, then one CRLF-separated line per paragraph.
    EXPECT_EQ(poems[0].title, QStringLiteral("(王维)相思"));
    EXPECT_EQ(poems[0].text, QStringLiteral("相思\r\n王维\r\n\r\n红豆生南国，春来发几枝。\r\n愿君多采撷，此物最相思。"));
    EXPECT_EQ(poems[2].title, QStringLiteral("(张继)枫桥夜泊"));
}

TEST(ReadingSources, PoemCorrectionsApplyAfterTheConversionAndStaleOnesStopTheBuild)
{
    // The conversion turns 射覆 into 射复; the correction puts it back.
    const QByteArray json = poemsJson({QStringLiteral("\"隔座送鉤春酒暖，分曹射覆蠟燈紅。\""), QStringLiteral("\"飛沈理自隔。\"")});
    const QByteArray file = "# comment\n\n1 | 射复 | 射覆 | the game keeps 覆\n2 | 飞沈 | 飞沉 | 沉 \"to sink\"\n";
    const QList<PoemCorrection> corrections = parsePoemCorrections(file, QStringLiteral("fixes.txt"));
    ASSERT_EQ(corrections.size(), 2);
    EXPECT_EQ(corrections[1].where, QStringLiteral("fixes.txt line 4"));
    // Without corrections the converted text still has 射复, so it is the correction and not the
    // conversion that restores 射覆.
    EXPECT_TRUE(parsePoems(json, QStringLiteral("p.json"))[0].text.contains(QStringLiteral("射复")));
    const QList<ReadingRecord> poems = parsePoems(json, QStringLiteral("p.json"), corrections);
    EXPECT_TRUE(poems[0].text.endsWith(QStringLiteral("分曹射覆蜡灯红。"))) << poems[0].text.toStdString();
    EXPECT_TRUE(poems[1].text.endsWith(QStringLiteral("飞沉理自隔。"))) << poems[1].text.toStdString();

    // A correction whose text is missing from its poem, or whose number is past the last poem,
    // stops the parse. Corrections therefore cannot go stale silently when the source changes.
    const std::pair<QByteArray, const char*> stale[] = {
        {"2 | 射复 | 射覆 | wrong poem\n", "fixes.txt line 1: poem 2 has no \"射复\""},
        {"\n3 | 射复 | 射覆 | no such poem\n", "fixes.txt line 2: there is no poem 3"},
    };
    for (const auto& [bytes, expected] : stale) {
        const std::string error = errorOf([&, &bytes = bytes] { parsePoems(json, QStringLiteral("p.json"), parsePoemCorrections(bytes, QStringLiteral("fixes.txt"))); });
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST(ReadingSources, MalformedPoemCorrectionsAreRefusedWithTheirLine)
{
    // Each line needs four |-separated fields, a poem number of at least 1, a non-empty found text
    // and a non-empty reason.
    const std::pair<QByteArray, const char*> cases[] = {
        {"1 | 射复 | 射覆\n", "line 1: not \"poem | found | replacement | reason\""},
        {"# c\none | 射复 | 射覆 | why\n", "line 2: \"one\" is not a poem number"},
        {"0 | 射复 | 射覆 | why\n", "line 1: \"0\" is not a poem number"},
        {"1 |  | 射覆 | why\n", "line 1: a correction that finds nothing"},
        {"1 | 射复 | 射覆 | \n", "line 1: a correction without its reason"},
    };
    for (const auto& [bytes, expected] : cases) {
        const std::string error = errorOf([&bytes = bytes] { parsePoemCorrections(bytes, QStringLiteral("fixes.txt")); });
        EXPECT_NE(error.find(expected), std::string::npos) << bytes.toStdString() << " → " << error;
    }
}

TEST(ReadingSources, VariantNotesMoveAfterThePoem)
{
    // A note inside a line, one in full-width parentheses, and one the
    // source split over two lines.
    const QByteArray json = poemsJson({QStringLiteral(
        "\"春草明年綠，王孫歸不歸？(明年 一作：年年)\", \"功蓋三分國，名成八陣圖。（名成 一作：名高）\", "
        "\"關城樹色催寒近。(\", \"色 一作：曙)\", \"御苑砧聲向晚多。\"")});
    // moved receives the number of notes taken out of the lines: three here. The third line's "("
    // closes in the next paragraph, so the two paragraphs become one poem line, and five
    // paragraphs give four lines.
    int moved = 0;
    const QList<ReadingRecord> poems = parsePoems(json, QStringLiteral("p.json"), {}, &moved);
    EXPECT_EQ(poems[0].text, QStringLiteral("无题\r\n李商隐\r\n\r\n"
                                            "春草明年绿，王孙归不归？\r\n功盖三分国，名成八阵图。\r\n关城树色催寒近。\r\n御苑砧声向晚多。\r\n\r\n"
                                            "注：明年 一作：年年\r\n注：名成 一作：名高\r\n注：色 一作：曙"));
    EXPECT_EQ(moved, 3);

    // A "(" that is never closed by the end of the poem is refused, and the poem is named by its
    // 1-based number.
    const std::string error = errorOf([] { parsePoems(poemsJson({QStringLiteral("\"春草明年綠。(明年\"")}), QStringLiteral("p.json")); });
    EXPECT_NE(error.find("p.json: poem 1 has a note that is never closed"), std::string::npos) << error;
}

TEST(ReadingSources, AnythingButThePoemsLayoutIsRefused)
{
    // The cases run from broken JSON and a top level that is not an object down to a poem without
    // a chapter and a line that is not a string. The last case has no "type", yet its error is
    // about the line.
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\"content\": [", "not JSON"},
        {"[]", "not a collection of poems"},
        {"{\"content\": []}", "has no \"content\" list"},
        {"{\"content\": [{\"type\": \"五言\", \"content\": [{\"author\": \"李白\", \"paragraphs\": [\"床前。\"]}]}]}",
         "poem 1 has no \"chapter\" text"},
        {"{\"content\": [{\"content\": [{\"chapter\": \"静夜思\", \"author\": \"李白\", \"paragraphs\": [3]}]}]}",
         "poem 1 has a line that is not text"},
    };
    for (const auto& [json, expected] : cases) {
        const std::string error = errorOf([&json = json] { parsePoems(json, QStringLiteral("poems.json")); });
        EXPECT_NE(error.find(expected), std::string::npos) << json.toStdString() << " → " << error;
    }
}

TEST(ReadingLayout, EveryPoemAndJokeIsFoundByItsKey)
{
    // Past the one-digit keys, past "99" and "[99]", and past "[100]" whose
    // text starts right after it.
    const QList<ReadingRecord> records = numberedRecords(104);
    // Poem keys are the 1-based index padded to three digits, with one more key after the last
    // record (105 for 104 records). Joke keys are the 0-based index in brackets, ending with
    // [104].
    const QString poems = poemsFileText(records);
    const QString jokes = jokesFileText(records);
    for (int i = 0; i < records.size(); ++i) {
        EXPECT_EQ(poemText(poems, i), records[i].text) << i;
        EXPECT_EQ(jokeText(jokes, i), records[i].text) << i;
    }
    // 001 is followed by LF but [0] by CRLF, so the two files set off key and text differently.
    EXPECT_TRUE(poems.startsWith(QStringLiteral("001\n零")));
    EXPECT_TRUE(poems.endsWith(QStringLiteral("\n105")));
    EXPECT_TRUE(jokes.startsWith(QStringLiteral("[0]\r\n零")));
    EXPECT_TRUE(jokes.endsWith(QStringLiteral("\n[104]")));
}

TEST(ReadingLayout, ATextThePageWouldNotFindIsRefused)
{
    QList<ReadingRecord> records = numberedRecords(3);
    // Record 二 has key 003. Putting 003 inside record 0's text means a search for that key would
    // land in record 0 first, so the writer refuses the file and names 二.
    records[0].text += QStringLiteral("003");
    EXPECT_NE(errorOf([&] { poemsFileText(records); }).find("\"二\" would not be found: its key \"003\" already occurs"),
              std::string::npos);

    records = numberedRecords(2);
    // A text MarkedTextWindow code units long is reported as 4000 code units and refused.
    records[1].text = QString(MarkedTextWindow, u'长');
    EXPECT_NE(errorOf([&] { jokesFileText(records); }).find("\"一\" would not be found: its text of 4000 code units"),
              std::string::npos);
}

// The tiny reading stage: the course's own stories and jokes, three poems.
class ReadingBuild : public testing::Test {
protected:
    // The build runs in the constructor, so each test starts with the stage built into its own
    // empty temporary folder.
    ReadingBuild() : context({folder.path(), CourseFolder, TinySources, true}) { readingStage().build(context); }

    Validation validated() const
    {
        Validation validation;
        readingStage().validate(context, validation);
        return validation;
    }

    QByteArray bytes(const QString& path) const
    {
        QFile file(context.outputPath(path));
        // A missing or unreadable file gives empty bytes, so the startsWith checks fail instead of
        // the test crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // folder must stay declared before context. Members are built in declaration order, and
    // context's initializer reads folder.path().
    QTemporaryDir folder;
    BuildContext context;
};

TEST_F(ReadingBuild, EveryEntryReadsBackTheWayThePageFindsIt)
{
    const Validation validation = validated();
    EXPECT_TRUE(validation.failures.isEmpty()) << validation.failures.join(u'\n').toStdString();
    // Validation reports each count as a "name: number" string.
    for (const QString& count : {QStringLiteral("idiom stories: 32"), QStringLiteral("poems: 3"), QStringLiteral("jokes: 104")})
        EXPECT_TRUE(validation.counts.contains(count)) << count.toStdString();

    // Each idiom story file begins with its title and then a blank line. Story files and rkl.txt
    // begin with the UTF-8 byte order mark.
    EXPECT_EQ(LoadLineList(context.outputPath(QStringLiteral("data/cygs/0.txt"))).mid(0, 2),
              QStringList({QStringLiteral("百发百中"), QString()}));
    EXPECT_TRUE(bytes(QStringLiteral("data/cygs/31.txt")).startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes(QStringLiteral("data/cygs/rkl.txt")).startsWith("\xEF\xBB\xBF"));
    const QString poems = LoadUnicodeText(context.outputPath(QStringLiteral("data/Poems/poems.txt")));
    // Index 1 is the second poem of the fixture.
    EXPECT_TRUE(poemText(poems, 1).startsWith(QStringLiteral("静夜思\r\n李白\r\n\r\n床前明月光")));
    const QString jokes = LoadUnicodeText(context.outputPath(QStringLiteral("data/xiaohua/joke.txt")));
    EXPECT_TRUE(jokeText(jokes, 0).startsWith(QStringLiteral("换靴子\r\n\r\n")));
}

TEST_F(ReadingBuild, ASecondBuildWritesNothing)
{
    BuildContext again({folder.path(), CourseFolder, TinySources, true});
    readingStage().build(again);
    // Every file the first build wrote counts as unchanged the second time, and none as written.
    EXPECT_EQ(again.written(), 0);
    EXPECT_EQ(again.unchanged(), context.written());
}

TEST_F(ReadingBuild, AShiftedFileFailsValidation)
{
    // "[0]\n" instead of "[0]\r\n": the first joke starts one code unit early.
    QFile jokes(context.outputPath(QStringLiteral("data/xiaohua/joke.txt")));
    QByteArray shifted = bytes(QStringLiteral("data/xiaohua/joke.txt"));
    // joke.txt is UTF-16 little-endian: with two bytes before "[0]", its carriage return takes
    // bytes 8 and 9. Removing them leaves "[0]\n" and shifts every text by one code unit, which
    // validation must report at entry 0 with its title.
    ASSERT_EQ(shifted.mid(8, 2), QByteArray("\r\0", 2));
    shifted.remove(8, 2);
    ASSERT_TRUE(jokes.open(QIODevice::WriteOnly));
    jokes.write(shifted);
    jokes.close();
    const Validation validation = validated();
    ASSERT_FALSE(validation.failures.isEmpty());
    EXPECT_TRUE(validation.failures.first().startsWith(QStringLiteral("data/xiaohua/joke.txt: entry 0 \"换靴子\"")))
        << validation.failures.first().toStdString();
}

TEST(ReadingBuildGlyphs, ACharacterOutsideTheBasicPlaneOrTheFontFailsValidation)
{
    QTemporaryDir sources;
    const QString poems = sources.path() + u'/' + QLatin1String(PoemsPackageFile);
    // PoemsPackageFile may name a subfolder, so its parent path is created first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(poems).path()));
    QFile file(poems);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(poemsJson({QStringLiteral("\"𪭢金伐鼓下榆關，旌旆逶迤碣石間。\"")}));
    file.close();

    QTemporaryDir output;
    BuildContext context({output.path(), CourseFolder, sources.path(), true});
    readingStage().build(context);
    Validation validation;
    readingStage().validate(context, validation);
    // The only source written here is the poems package, so exactly one failure is expected: poem
    // 1, with the code point and the character.
    ASSERT_EQ(validation.failures.size(), 1) << validation.failures.join(u'\n').toStdString();
    EXPECT_TRUE(validation.failures[0].startsWith(QStringLiteral("poem 1: U+2AB62 \"𪭢\" is outside the basic plane or the font")))
        << validation.failures[0].toStdString();
}
