/*
 * Tests the tables build stage and the parts it is made of: ranking a character's readings, the
 * character notes (structure, radical, meaning), and the checks of readings against a second
 * opinion and against the course files. Most build tests run a complete build from the fixture
 * sources into a temporary folder through TinyTables. They read the tables back with the program's
 * own readers (LoadUnicodeText, then Descramble) and look records up by character or by number.
 * The other tests feed short inline texts straight to the parsing and checking functions and
 * compare the results or the failure messages, which must name the file and line. Unreadable or
 * malformed input is expected to throw AppError.
 */
#include "character_notes.h"
#include "character_readings.h"
#include "reading_checks.h"
#include "stages.h"
#include "tables.h"

#include "content/text_readers.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The directory comes from the TONAVO_FIXTURES_DIR macro and is joined to the literal at compile
// time; the course fixture is a subfolder of the sources.
const QString FixtureSources = QStringLiteral(TONAVO_FIXTURES_DIR "/content");
const QString FixtureCourse = FixtureSources + QStringLiteral("/course");

// The six tables the stage writes, relative to the output folder. The repeat-build test expects
// unchanged() to equal this count, so a new output table must be listed here too.
const QStringList TableFiles = {
    QStringLiteral("data/xxnr/3500.txt"), QStringLiteral("data/py/dzjm.txt"), QStringLiteral("data/py/hzjm.txt"),
    QStringLiteral("data/py/ws.txt"),     QStringLiteral("data/py/py.txt"),   QStringLiteral("data/hsk/cs.txt"),
};

// A tiny build of the tables stage into its own folder.
class TinyTables {
public:
    // The build runs in the constructor, so each instance is a complete, independent build into
    // its own empty folder. folder_ is declared before context_, so it is constructed first and
    // its path is valid when the context takes it; swapping the declarations would hand the
    // context the path of an unconstructed folder. The true flag is passed through unchanged to
    // the stage.
    explicit TinyTables(const QString& course = FixtureCourse) : context_({folder_.path(), course, FixtureSources, true})
    {
        tablesStage().build(context_);
    }

    const BuildContext& context() const { return context_; }
    // Only the general character table is read back as stored. The other tables are descrambled
    // after loading, because the build writes them scrambled.
    QString text(const QString& path) const
    {
        const QString loaded = LoadUnicodeText(context_.outputPath(path));
        return path.endsWith(QStringLiteral("3500.txt")) ? loaded : Descramble(loaded);
    }
    // An unopenable file gives an empty array, so the non-empty check in the repeat-build test
    // also catches a table that was never written.
    QByteArray bytes(const QString& path) const
    {
        QFile file(context_.outputPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Removed along with its contents when the TinyTables is destroyed, so each test leaves no
    // output behind.
    QTemporaryDir folder_;
    BuildContext context_;
};

// Runs the stage's own validation over a fixture build. Counts are compared as whole strings such
// as "common characters: 9", so a change in their wording fails here as well.
TEST(TablesBuild, TinyBuildPassesItsOwnValidation)
{
    const TinyTables tables;
    Validation validation;
    tablesStage().validate(tables.context(), validation);
    EXPECT_TRUE(validation.failures.isEmpty()) << validation.failures.join(u'\n').toStdString();
    // Nine matches the nine characters in the general table's study order checked in
    // KnownRecordsHaveTheirExactText.
    EXPECT_TRUE(validation.counts.contains(QStringLiteral("common characters: 9"))) << validation.counts.join(u',').toStdString();
    EXPECT_TRUE(validation.counts.contains(QStringLiteral("HSK words: 10"))) << validation.counts.join(u',').toStdString();
    // Eight of nine agree with the second opinion; 了 is a listed exception.
    EXPECT_TRUE(validation.counts.contains(QStringLiteral("main readings agreeing with pinyin-pro: 8")))
        << validation.counts.join(u',').toStdString();
}

// A course whose card file writes 国 with a tone the tables do not give it,
// in a word the dictionary does not read so: one failure, at its line.
TEST(TablesBuild, CourseWordAgainstTheMainReadingFailsAtItsLine)
{
    // Only the listed course files are copied into a fresh folder, so one of them can be changed
    // without touching the fixture.
    QTemporaryDir course;
    const QStringList files = {QStringLiteral("characters/main_readings.txt"), QStringLiteral("characters/reading_exceptions.txt"),
                               QStringLiteral("characters/meanings.txt"),      QStringLiteral("characters/structures.txt"),
                               QStringLiteral("characters/radicals.txt"),      QStringLiteral("characters/radical_forms.txt"),
                               QStringLiteral("exercise/dyz/dyz.txt"),         QStringLiteral("picture/colours.txt")};
    for (const QString& file : files) {
        // QFile::copy does not create folders, so the parent of each path is made first; for
        // example "characters" for "characters/main_readings.txt".
        ASSERT_TRUE(QDir(course.path()).mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(QFile::copy(FixtureCourse + u'/' + file, course.filePath(file)));
    }
    QFile cards(course.filePath(QStringLiteral("picture/colours.txt")));
    ASSERT_TRUE(cards.open(QIODevice::Append));
    cards.write("国家,Country,guǒ jiā,🏳\n");
    cards.close();

    const TinyTables tables(course.path());
    Validation validation;
    tablesStage().validate(tables.context(), validation);
    // Exactly one failure, so every other word in the copied course must still agree with the
    // tables.
    ASSERT_EQ(validation.failures.size(), 1) << validation.failures.join(u'\n').toStdString();
    EXPECT_TRUE(validation.failures[0].startsWith(QStringLiteral("course/picture/colours.txt:3: 国 in 国家")))
        << validation.failures[0].toStdString();
}

TEST(TablesBuild, KnownRecordsHaveTheirExactText)
{
    const TinyTables tables;
    // Study order of the general table; 呣 has no reading with a recording
    // and is left out.
    EXPECT_EQ(tables.text(QStringLiteral("data/xxnr/3500.txt")), QStringLiteral("一 十 了 口 巳 中 好 国 绿 "));
    // Records are separated by \r\n, and the leading \r\n makes the match start at a record
    // boundary. A reading record is the character, then its readings joined by ", " with the main
    // one first.
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/dzjm.txt")).contains(QStringLiteral("\r\n好hǎo, hào\r\n")));
    // A note record: character, radical, stroke count, structure, meaning, then example words in
    // brackets.
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt"))
                    .contains(QStringLiteral("\r\n绿 纟 11 左右 green [绿色]\r\n")));
    // Words no corpus counts (一口) give way to counted ones; a character in
    // no other word takes a name (上巳节).
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt")).contains(QStringLiteral("\r\n口 口 3 独体 mouth [人口 口语]\r\n")));
    // Checks that the record ends the line right after the bracketed name.
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt")).contains(QStringLiteral("[上巳节]\r\n")));
    // The word-stem table writes the numbered stem with v for ü and a trailing space.
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/ws.txt")).contains(QStringLiteral("绿lv4 \r\n")));
    // The pinyin record of 绿 must not be followed directly by one for 呣, which has no recorded
    // reading.
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/py.txt")).contains(QStringLiteral(" 绿lǜ \r\n 呣")) == false);
    // The pinyin table follows the same study order as the general table: 一, then 十.
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/py.txt")).startsWith(QStringLiteral(" 一yī \r\n 十shí \r\n")));
    // An HSK record: number and word, then slash-separated part of speech, pinyin, meaning and
    // English tag, closed by a backslash before \r\n. hskLookup splits these into the six fields
    // checked further down.
    EXPECT_TRUE(tables.text(QStringLiteral("data/hsk/cs.txt"))
                    .startsWith(QStringLiteral("1好/形 /hǎo/good; well/ adj.  \\\r\n2中国/名 /zhōng guó/China/ n.  \\\r\n")));
}

TEST(TablesBuild, SecondBuildGivesTheSameBytesAndWritesNothing)
{
    // Two builds into separate temporary folders must produce byte-identical tables, so nothing in
    // the output may depend on the folder or on the time.
    const TinyTables first;
    const TinyTables second;
    for (const QString& path : TableFiles) {
        // Rules out a false pass where both builds failed to write a file and both read back
        // empty.
        EXPECT_FALSE(first.bytes(path).isEmpty()) << path.toStdString();
        EXPECT_EQ(first.bytes(path), second.bytes(path)) << path.toStdString();
    }
    // The new context takes the first build's options and therefore its output folder, where every
    // table already exists with the same content.
    BuildContext again(first.context().options());
    tablesStage().build(again);
    // A rebuild over identical output writes no file and counts every table as unchanged.
    EXPECT_EQ(again.written(), 0);
    EXPECT_EQ(again.unchanged(), TableFiles.size());
}

TEST(TablesBuild, ScrambledTablesReadBackThroughTheProgramsReaders)
{
    QTemporaryDir folder;
    // Mixes a non-Latin-1 character, a tone-marked letter, \r\n, a slash and a backslash, so every
    // kind of character the tables contain goes through both modes.
    const QString text = QStringLiteral(" 绿lǜ \r\n1好/\\");
    for (const bool scrambled : {true, false}) {
        const QByteArray bytes = tableBytes(text, scrambled);
        // UTF-16 with a byte-order mark: two mark bytes plus two per code unit. Here 11 units give
        // 24 bytes.
        ASSERT_EQ(bytes.size(), 2 + 2 * text.size());
        EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2)); // the mark is never scrambled
        // In little-endian order the low byte of the leading space comes first. Scrambling changes
        // it by xor with ScrambleKey, and the plain mode leaves it as 0x20.
        EXPECT_EQ(uchar(bytes[2]), scrambled ? (0x20 ^ ScrambleKey) : 0x20);
        const QString path = folder.filePath(QStringLiteral("t.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // LoadUnicodeText decodes by the mark. A scrambled file additionally needs Descramble to
        // give back the original text, while a plain file must read back as is.
        const QString loaded = LoadUnicodeText(path);
        EXPECT_EQ(scrambled ? Descramble(loaded) : loaded, text);
    }
}

// Every lookup is the first occurrence over the whole text, so a character
// quoted in an earlier record (中 before 国 in the compounds of 中, 了 inside
// HSK words) must still find its own record.
TEST(TablesBuild, EveryCharacterFindsItsOwnRecordFirst)
{
    // Checks each looked-up field against a hand-written expectation for six characters, covering
    // the readings, notes, stem and pinyin tables.
    const TinyTables tables;
    const QString readings = tables.text(QStringLiteral("data/py/dzjm.txt"));
    const QString notes = tables.text(QStringLiteral("data/py/hzjm.txt"));
    const QString words = tables.text(QStringLiteral("data/py/ws.txt"));
    const QString pinyin = tables.text(QStringLiteral("data/py/py.txt"));
    // One row per character: the expected joined readings, the first three note fields, the word
    // stem, and the main pinyin.
    struct Case {
        QChar character;
        QString readings, radical, strokes, structure, stem, pinyin;
    };
    const QList<Case> cases = {
        {u'一', QStringLiteral("yī"), QStringLiteral("一"), QStringLiteral("1"), QStringLiteral("独体"), QStringLiteral("yi1"), QStringLiteral("yī")},
        {u'了', QStringLiteral("le, liǎo"), QStringLiteral("亅"), QStringLiteral("2"), QStringLiteral("独体"), QStringLiteral("le0"), QStringLiteral("le")},
        {u'中', QStringLiteral("zhōng, zhòng"), QStringLiteral("丨"), QStringLiteral("4"), QStringLiteral("独体"), QStringLiteral("zhong1"), QStringLiteral("zhōng")},
        {u'国', QStringLiteral("guó"), QStringLiteral("囗"), QStringLiteral("8"), QStringLiteral("全包围"), QStringLiteral("guo2"), QStringLiteral("guó")},
        {u'绿', QStringLiteral("lǜ, lù"), QStringLiteral("纟"), QStringLiteral("11"), QStringLiteral("左右"), QStringLiteral("lv4"), QStringLiteral("lǜ")},
        {u'口', QStringLiteral("kǒu"), QStringLiteral("口"), QStringLiteral("3"), QStringLiteral("独体"), QStringLiteral("kou3"), QStringLiteral("kǒu")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.character).toStdString());
        EXPECT_EQ(readingsLookup(readings, c.character), c.readings);
        const QStringList fields = notesLookup(notes, c.character);
        // Five note fields: radical, strokes, structure, meaning and the bracketed words; only the
        // first three are compared per case.
        ASSERT_EQ(fields.size(), 5);
        EXPECT_EQ(fields.mid(0, 3), QStringList({c.radical, c.strokes, c.structure}));
        EXPECT_EQ(stemLookup(words, c.character), c.stem);
        EXPECT_EQ(pinyinLookup(pinyin, c.character), c.pinyin);
    }
    // Index 4 is the words field. Because 中's words mention 国, 国 appears in the text before its
    // own record, yet the 国 case above still found its own fields.
    EXPECT_TRUE(notesLookup(notes, u'中')[4].contains(u'国')); // quoted before 国's own record

    const QString hsk = tables.text(QStringLiteral("data/hsk/cs.txt"));
    // The authored list as written: erhua joined, 一 as spoken, a note not shown.
    EXPECT_EQ(hskLookup(hsk, 3).mid(3, 2), QStringList({QStringLiteral("yì diǎnr"), QStringLiteral("a little; a bit")}));
    // Fields keep the spaces around the slashes as written, so the part of speech ends in a space
    // and the English tag is padded on both sides.
    EXPECT_EQ(hskLookup(hsk, 4), QStringList({QStringLiteral("4"), QStringLiteral("打篮球"), QStringLiteral("动 "),
                                              QStringLiteral("dǎ lán qiú"), QStringLiteral("to play basketball"),
                                              QStringLiteral(" v. ")}));
    EXPECT_EQ(hskLookup(hsk, 7), QStringList({QStringLiteral("7"), QStringLiteral("绿色"), QStringLiteral("形、名 "),
                                              QStringLiteral("lǜ sè"), QStringLiteral("green"), QStringLiteral(" adj. 、n. ")}));
    // Each of the ten HSK records splits into exactly six fields and starts with its own number.
    for (int n = 1; n <= 10; ++n) {
        const QStringList fields = hskLookup(hsk, n);
        ASSERT_EQ(fields.size(), 6) << n;
        EXPECT_EQ(fields[0], QString::number(n));
        // A digit in a field would be found before a later record's number.
        for (const QString& field : fields.mid(1))
            EXPECT_FALSE(std::any_of(field.begin(), field.end(), [](QChar c) { return c.isDigit(); })) << n;
    }
}

TEST(TablesSources, MissingOrShortSourcesAreErrors)
{
    // A folder with no sources at all must be reported by the name of a missing file.
    QTemporaryDir empty;
    try {
        // The middle argument asks for 3500 characters, and the flag controls whether a shortfall
        // throws.
        readTableSources(empty.path(), 3500, false);
        FAIL() << "no error for a folder without sources";
    } catch (const AppError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Unihan_Readings.txt")));
    }
    // The real build wants every one of its characters.
    EXPECT_THROW(readTableSources(FixtureSources, 3500, true), AppError);
    // With the flag set, asking for 3500 throws, because the fixture holds fewer characters, while
    // asking for 9 passes.
    EXPECT_NO_THROW(readTableSources(FixtureSources, 9, true));
}

TEST(TablesSources, ProblemsAreReported)
{
    // With the flag clear, the same shortfall does not throw; problems such as an unrecorded
    // character are collected in data.problems instead.
    const TableData data = readTableSources(FixtureSources, 3500, false);
    EXPECT_TRUE(data.problems.join(u'\n').contains(QStringLiteral("呣: no reading with a recording")));
}

// u: and v both stand for ü, capitals are lowered, and tone 5 takes no mark. A mark lands on o in
// ou, on the last vowel in iu and ui, and on e in üe. Syllables without a marked form (m2, xx5)
// give an empty string.
TEST(TablesPieces, NumberedSyllablesBecomeMarkedOnesWithTheSameStem)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("hao3"), QStringLiteral("hǎo")},   {QStringLiteral("Zhong1"), QStringLiteral("zhōng")},
        {QStringLiteral("lu:4"), QStringLiteral("lǜ")},    {QStringLiteral("lu:e4"), QStringLiteral("lüè")},
        {QStringLiteral("nv3"), QStringLiteral("nǚ")},     {QStringLiteral("gou3"), QStringLiteral("gǒu")},
        {QStringLiteral("liu2"), QStringLiteral("liú")},   {QStringLiteral("gui4"), QStringLiteral("guì")},
        {QStringLiteral("xue2"), QStringLiteral("xué")},   {QStringLiteral("ma5"), QStringLiteral("ma")},
        {QStringLiteral("r5"), QStringLiteral("er")},      {QStringLiteral("m2"), QString()},
        {QStringLiteral("xx5"), QString()},
    };
    // Each case gives a numbered syllable and the marked form expected from it.
    for (const auto& [numbered, marked] : cases) {
        EXPECT_EQ(markedFromNumbered(numbered), marked) << numbered.toStdString();
        if (!marked.isEmpty()) {
            // Each marked result, numbered again, must name a stem that has a recording; this is
            // the same test orderedReadings uses to drop readings.
            EXPECT_TRUE(recordedStems().contains(NumberedSyllable(marked).value_or(QString()))) << numbered.toStdString();
        }
    }
}

// A few decompositions in the list's own notation.
const QString DecompositionList = QStringLiteral(
    "乐:d/o(37143,小)\n卫:d(𰆊,一)\n天:d/t(一,大)\n三:d(一,二)\n儿:a(丿,乚)\n古:d/t(十,口)\n电:d/m(申,乚)\n"
    "中:lock(口,丨)\n好:a(女,子)\n引:a(弓,丨)\n场:a(土,𠃓)\n谢:a(讠,射)\n射:a(身,寸)\n街:a(彳,圭,亍)\n花:d(艹,化)\n"
    "化:a(亻,匕)\n意:d(音,心)\n音:d(立,日)\n国:s(囗,玉)\n这:sbl(辶,文)\n品:r3tr(口)\n林:ra(木)\n"
    "河:a(氵,可)\n泉:d(白,水)\n教:a(孝,⺙)\n茶:d(艹,余)\n补:a(衤,卜)\n衤:d/m(丶,衣)\n肚:a(月,土)\n区:sl(匚,乂)\n恭:d(共,㣺)\n");

// structure() judges a character by the kind of its first split in DecompositionList, as the
// comments below group it. A character missing from the list (丁) counts as one body.
TEST(NotesPieces, StructureFollowsTheShapeOfTheFirstSplit)
{
    // Built from the inline list, not from the fixture files, so each case depends only on the
    // lines shown above.
    const Decompositions decompositions(DecompositionList);
    const QList<std::pair<QChar, QString>> cases = {
        // Strokes melded, crossing or locked, a stroke over or under a shape,
        // strokes alone, or not listed: one body, not the split's 上下.
        {u'乐', QStringLiteral("独体")}, {u'卫', QStringLiteral("独体")}, {u'天', QStringLiteral("独体")},
        {u'三', QStringLiteral("独体")}, {u'儿', QStringLiteral("独体")}, {u'电', QStringLiteral("独体")},
        {u'中', QStringLiteral("独体")}, {u'丁', QStringLiteral("独体")},
        // Touching parts, a stroke beside a shape, and a fragment with no
        // code of its own are still parts.
        {u'古', QStringLiteral("上下")},   {u'好', QStringLiteral("左右")},   {u'林', QStringLiteral("左右")},
        {u'引', QStringLiteral("左右")},   {u'场', QStringLiteral("左右")},
        // A part split again the same way makes three.
        {u'谢', QStringLiteral("左中右")}, {u'街', QStringLiteral("左中右")}, {u'意', QStringLiteral("上中下")},
        {u'花', QStringLiteral("上下")},   {u'国', QStringLiteral("全包围")}, {u'这', QStringLiteral("半包围")},
        {u'品', QStringLiteral("品字")},
    };
    for (const auto& [c, structure] : cases)
        EXPECT_EQ(decompositions.structure(c), structure) << QString(c).toStdString();
}

TEST(NotesPieces, RadicalsTakeTheSimplifiedDictionaryForm)
{
    // Each line gives a radical number (a prime marks a simplified form, as in 120') and two
    // hexadecimal code points, separated by semicolons.
    const QString cjkRadicals = QStringLiteral("23; 2F16; 5338\n85; 2F54; 6C34\n130; 2F81; 8089\n140; 2F8B; 8278\n"
                                               "145; 2F90; 8863\n61; 2F3C; 5FC3\n66; 2F41; 6534\n162; 2FA1; 8FB5\n120'; 2EB0; 7E9F\n");
    // RadicalForms uses this table together with the decompositions to pick the written form of a
    // character's radical.
    const RadicalForms forms(cjkRadicals);
    const Decompositions decompositions(DecompositionList);
    // The middle field is a radical-stroke value in Unihan kRSUnicode style: the radical number,
    // then a dot and the residual strokes.
    const QList<std::tuple<QChar, QString, QString>> cases = {
        {u'河', QStringLiteral("85.5"), QStringLiteral("氵")},  {u'泉', QStringLiteral("85.5"), QStringLiteral("水")},
        {u'茶', QStringLiteral("140.6"), QStringLiteral("艹")}, {u'这', QStringLiteral("162.4"), QStringLiteral("辶")},
        {u'补', QStringLiteral("145.2"), QStringLiteral("衤")}, // 衣 lies only deeper, inside 衤
        {u'肚', QStringLiteral("130.3"), QStringLiteral("月")}, {u'区', QStringLiteral("23.2"), QStringLiteral("匚")},
        {u'恭', QStringLiteral("61.6"), QStringLiteral("心")},  // 㣺 is no form of the table: the main one
        {u'绿', QStringLiteral("120'.8"), QStringLiteral("纟")},
        {u'教', QStringLiteral("66.7"), QStringLiteral("攵")},  // written ⺙ in the decomposition
    };
    // Each case gives the character, its radical-stroke value and the radical form expected from
    // radicalOf.
    for (const auto& [c, rs, radical] : cases)
        EXPECT_EQ(forms.radicalOf(c, rs, decompositions), radical) << QString(c).toStdString();
}

TEST(NotesPieces, MeaningIsTheMainSenseOfTheMainReading)
{
    // Dictionary entries with a word, its numbered syllables and its senses. Capitalised syllables
    // mark entries that the cases below treat as names.
    const QList<NoteWord> words = {
        {QStringLiteral("叶"), {QStringLiteral("xie2")}, {QStringLiteral("to be in harmony")}},
        {QStringLiteral("叶"), {QStringLiteral("ye4")}, {QStringLiteral("leaf"), QStringLiteral("page"), QStringLiteral("lobe")}},
        {QStringLiteral("后"), {QStringLiteral("Hou4")}, {QStringLiteral("surname Hou")}},
        {QStringLiteral("后"), {QStringLiteral("hou4")}, {QStringLiteral("empress"), QStringLiteral("queen")}},
        {QStringLiteral("后"), {QStringLiteral("hou4")}, {QStringLiteral("back"), QStringLiteral("behind"), QStringLiteral("rear")}},
        {QStringLiteral("冬"), {QStringLiteral("dong1")}, {QStringLiteral("winter")}},
        {QStringLiteral("冬"), {QStringLiteral("dong1")}, {QStringLiteral("(onom.) beating a drum"), QStringLiteral("rat-a-tat")}},
        {QStringLiteral("二"), {QStringLiteral("er4")}, {QStringLiteral("two"), QStringLiteral("(Beijing dialect) stupid")}},
        {QStringLiteral("年"), {QStringLiteral("nian2")}, {QStringLiteral("year"), QStringLiteral("CL:")}},
        {QStringLiteral("年"), {QStringLiteral("nian2")}, {QStringLiteral("grain"), QStringLiteral("variant of year")}},
        {QStringLiteral("沪"), {QStringLiteral("Hu4")}, {QStringLiteral("short name for Shanghai")}},
        {QStringLiteral("潘"), {QStringLiteral("Pan1")}, {QStringLiteral("surname Pan"), QStringLiteral("Pan, faun in Greek mythology")}},
        {QStringLiteral("态"), {QStringLiteral("tai4")}, {QStringLiteral("(bound form)"), QStringLiteral("appearance (bound form)")}},
        {QStringLiteral("甥"), {QStringLiteral("sheng1")}, {QStringLiteral("(bound form) sister's son"), QStringLiteral("nephew")}},
        {QStringLiteral("们"), {QStringLiteral("men5")}, {QStringLiteral("plural marker for pronouns")}},
        {QStringLiteral("马"), {QStringLiteral("ma3")}, {QStringLiteral("horse"), QStringLiteral("horse or cavalry piece in Chinese chess")}},
    };
    // Returns pointers into words, which stay valid because words outlives every call in this
    // test.
    const auto entries = [&words](const QString& c) {
        QList<const NoteWord*> found;
        for (const NoteWord& w : words)
            if (w.word == c)
                found.append(&w);
        return found;
    };
    // Each case gives a character, the marked reading asked for, and the expected meaning with
    // senses joined by "; ". A reading no entry has (叶 shè) gives an empty meaning.
    const QList<std::tuple<QString, QString, QString>> cases = {
        {QStringLiteral("叶"), QStringLiteral("yè"), QStringLiteral("leaf; page")},       // not the xié sense
        {QStringLiteral("后"), QStringLiteral("hòu"), QStringLiteral("back; behind")},    // 後 over 后 "empress"
        {QStringLiteral("冬"), QStringLiteral("dōng"), QStringLiteral("winter")},         // not the drum sound
        {QStringLiteral("二"), QStringLiteral("èr"), QStringLiteral("two")},              // no dialect sense
        {QStringLiteral("年"), QStringLiteral("nián"), QStringLiteral("year")},           // not a variant's entry
        {QStringLiteral("沪"), QStringLiteral("hù"), QStringLiteral("short name for Shanghai")}, // only a name
        {QStringLiteral("潘"), QStringLiteral("pān"), QStringLiteral("a family name (Pan)")},       // not the faun
        {QStringLiteral("态"), QStringLiteral("tài"), QStringLiteral("appearance")},                 // tags go
        {QStringLiteral("甥"), QStringLiteral("shēng"), QStringLiteral("sister's son; nephew")},
        {QStringLiteral("们"), QStringLiteral("mén"), QStringLiteral("plural marker for pronouns")}, // another tone
        {QStringLiteral("马"), QStringLiteral("mǎ"), QStringLiteral("horse")},            // a long second sense waits
        {QStringLiteral("叶"), QStringLiteral("shè"), QString()},
    };
    // mainSense works only from the entries of that character, so entries for other characters
    // never mix in.
    for (const auto& [c, pinyin, meaning] : cases)
        EXPECT_EQ(mainSense(entries(c), pinyin), meaning) << c.toStdString();
}

// The built notes checked against the hanzi radical list and decomposition
// of the fixtures: a wrong field fails naming its table line, a reviewed
// line that does not hold fails naming its own.
TEST(NotesChecks, WrongFieldsFailNamingTheirLine)
{
    // The checking sources are read from the fixtures one by one, the same way the real check
    // would read them.
    NoteCheckSources sources;
    const SourcePaths paths;
    sources.hanziRadicals = readSource(FixtureSources, paths.hanziRadicals);
    sources.decompositions = readSource(FixtureSources, paths.decomposition);
    sources.cjkRadicals = readSource(FixtureSources, paths.radicals);
    sources.dictionary = readDictionary(FixtureSources);
    // Both Unihan fields come from a single read of the radical-stroke source.
    const auto unihan = readUnihanFields(FixtureSources, paths.radicalStrokes,
                                         {QStringLiteral("kRSUnicode"), QStringLiteral("kTotalStrokes")});
    sources.rsUnicode = unihan.value(QStringLiteral("kRSUnicode"));
    sources.totalStrokes = unihan.value(QStringLiteral("kTotalStrokes"));
    // Only 好 and 绿 count as common here, so the notes text needs just their two records after the
    // title.
    const QList<CommonCharacter> common = {{u'好', {QStringLiteral("hǎo"), QStringLiteral("hào")}},
                                           {u'绿', {QStringLiteral("lǜ"), QStringLiteral("lù")}}};
    const QString title = QStringLiteral("Character notes\r\n");
    const QString good = QStringLiteral("好 女 6 左右 good [好吃]\r\n");
    const QString green = QStringLiteral("绿 纟 11 左右 green [绿色]\r\n");
    // Runs validateNotes on a notes text and returns all failures joined by newlines, so an empty
    // string means the text passed.
    const auto failures = [&](const QString& notes, const NoteCheckSources& with) {
        Validation validation;
        validateNotes(notes, common, with, true, validation);
        return validation.failures.join(u'\n');
    };
    EXPECT_EQ(failures(title + good + green, sources), QString());

    const QList<std::pair<QString, QString>> wrongGreen = {
        {QStringLiteral("绿 口 11 左右 green [绿色]\r\n"), QStringLiteral("radical 口")},   // not a form of 纟
        {QStringLiteral("绿 糸 11 左右 green [绿色]\r\n"), QStringLiteral("radical 糸")},   // the form 绿 is not written with
        {QStringLiteral("绿 纟纟 11 左右 green [绿色]\r\n"), QStringLiteral("radical 纟纟")},
        {QStringLiteral("绿 纟 11 上下 green [绿色]\r\n"), QStringLiteral("structure 上下")}, // split across, not down
        {QStringLiteral("绿 纟 11 左右 the 2nd colour [绿色]\r\n"), QStringLiteral("the meaning")}, // a digit
        {QStringLiteral("绿 纟 11 左右 green [中国]\r\n"), QStringLiteral("the words")},     // not words with 绿
        {QStringLiteral("绿 纟 11 左右 green [绿绿]\r\n"), QStringLiteral("the words")},     // not a dictionary word
        {QStringLiteral("绿 纟 11 左右 green []\r\n"), QStringLiteral("the words")},         // 绿 stands in 绿色
    };
    // Each wrong 绿 line must produce a failure that starts with the table path, its line and
    // character, then names the faulty field.
    for (const auto& [line, failure] : wrongGreen) {
        const QString found = failures(title + good + line, sources);
        EXPECT_TRUE(found.startsWith(QStringLiteral("data/py/hzjm.txt line 3 (绿): ") + failure)) << found.toStdString();
    }

    // A copy of the sources with reviewed lists added. Each meaning entry gives the character, the
    // reading, the meaning and its line in meanings.txt.
    NoteCheckSources reviewed = sources;
    reviewed.meanings = {{u'好', QStringLiteral("hào"), QStringLiteral("to like"), 4}, // waits for its reading: fine
                         {u'好', QStringLiteral("hāo"), QStringLiteral("good"), 5}};
    reviewed.structures = {{u'绿', QStringLiteral("上下"), 7}};
    const QString found = failures(title + good + green, reviewed);
    EXPECT_TRUE(found.contains(QStringLiteral("course/characters/meanings.txt line 5 (好): hāo is not one of its readings")))
        << found.toStdString();
    // The hào entry names a real reading of 好 and produces no failure, even though the table's
    // meaning does not use it.
    EXPECT_FALSE(found.contains(QStringLiteral("meanings.txt line 4")));
    EXPECT_TRUE(found.contains(QStringLiteral("course/characters/structures.txt line 7 (绿): the table gives 左右, not 上下")))
        << found.toStdString();
}

TEST(NotesChecks, ReviewedListsNameTheLineTheyCannotRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("meanings.txt"));
    const QList<std::pair<QByteArray, int>> cases = {
        {"# comment\n\n叶 yè leaf; page\n", 3},                     // no reason
        {"叶 yè leaf; page | the main sense\n好 | why\n", 2},      // too few fields
        {"叶 yè leaf [page] | brackets end the meaning\n", 1},
        {"\xFF\xFE garbage | x\n", 1},
    };
    for (const auto& [bytes, line] : cases) {
        QFile file(path);
        // Truncate makes each case replace the previous file completely.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            // Expected to throw for every case; a return counts as a test failure.
            readMeaningCorrections(path);
            ADD_FAILURE() << "no error for " << bytes.toStdString();
        } catch (const AppError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("meanings.txt line %1").arg(line)))
                << error.what();
        }
    }
    // A missing file is an error, not an empty list.
    EXPECT_THROW(readNoteExceptions(folder.filePath(QStringLiteral("missing.txt"))), AppError);
}

TEST(TablesPieces, MeaningsAreShortPlainEnglish)
{
    // The expected results show that short meanings keep the first two senses at most, drop senses
    // that point to other characters or radical numbers, drop dialect tags, spell digits as words,
    // and remove brackets.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("one; a, an; alone"), QStringLiteral("one; a, an")},
        {QStringLiteral("the hours from 9 to 11; 6th terrestrial branch"),
         QStringLiteral("the hours from nine to eleven; sixth terrestrial branch")},
        {QStringLiteral("(Cant.) to look; to see"), QStringLiteral("to look; to see")},
        {QStringLiteral("same as U+4E00 一 one; Kangxi radical 144; alone"), QStringLiteral("alone")},
        {QStringLiteral("bracket [x]; second"), QStringLiteral("bracket x; second")},
    };
    for (const auto& [definition, meaning] : cases) {
        const QString shown = shortMeaning(definition);
        EXPECT_EQ(shown, meaning) << definition.toStdString();
        EXPECT_FALSE(shown.contains(u'[')); // the notes record ends the meaning at the first "["
    }
}

// The main reading: a standard reading whenever the standard lists the
// character, ranked by use, each witness kept from its own failings.
TEST(CharacterReadings, MainReadingIsTheMostUsedStandardOne)
{
    // Dictionary words with corpus frequencies. These are the witnesses orderedReadings ranks
    // readings by.
    ReadingUsage words;
    // Splits the numbered syllables on single spaces and gives every word the same dummy sense.
    const auto word = [&words](const char16_t* text, const char* syllables, qint64 frequency) {
        words.addEntry(QString::fromUtf16(text), QString::fromLatin1(syllables).split(u' '), {QStringLiteral("sense")}, frequency);
    };
    word(u"佛教", "fo2 jiao4", 500);    word(u"佛像", "fo2 xiang4", 300);  word(u"仿佛", "fang3 fu2", 90000);
    word(u"相似", "xiang1 si4", 800);   word(u"类似", "lei4 si4", 900);    word(u"似的", "shi4 de5", 9000);
    word(u"还是", "hai2 shi4", 9000);   word(u"还有", "hai2 you3", 8000);  word(u"归还", "gui1 huan2", 50);
    word(u"还原", "huan2 yuan2", 50);   word(u"还债", "huan2 zhai4", 20);
    word(u"漂亮", "piao4 liang5", 9000); word(u"漂流", "piao1 liu2", 90); word(u"漂浮", "piao1 fu2", 80);
    word(u"萝卜", "luo2 bo5", 9000);    word(u"胡萝卜", "hu2 luo2 bo5", 900); word(u"占卜", "zhan1 bu3", 40);
    word(u"酒吧", "jiu3 ba1", 900);     word(u"土地", "tu3 di4", 900);     word(u"罢工", "ba4 gong1", 90);
    // Single-character entries with zero frequency. Only their senses matter, for deciding whether
    // a particle is the character's own or another character's.
    words.addEntry(QStringLiteral("卜"), {QStringLiteral("bo5")}, {QStringLiteral("see 萝卜")}, 0);
    words.addEntry(QStringLiteral("吧"), {QStringLiteral("ba5")}, {QStringLiteral("modal particle")}, 0);
    words.addEntry(QStringLiteral("罢"), {QStringLiteral("ba5")}, {QStringLiteral("final particle, same as")}, 0);
    words.addEntry(QStringLiteral("地"), {QStringLiteral("de5")}, {QStringLiteral("-ly; structural particle")}, 0);

    struct Case {
        QChar character;
        UnihanReadings unihan;
        QStringList expected;
    };
    // Each case gives the character, three Unihan strings (the standard's position:reading pairs,
    // kMandarin, kHanyuPinlu counts) and the expected order. The first element of that order is
    // the main reading.
    const QList<Case> cases = {
        // The standard overrules kMandarin and kHanyuPinlu's old reading.
        {u'绩', {QStringLiteral("159.090:jì"), QStringLiteral("jī"), QStringLiteral("jī(132)")}, {QStringLiteral("jì")}},
        // A lone count (fú, from 仿佛) does not rank; the words do.
        {u'佛', {QStringLiteral("099.010:fó 100.060:fú"), QStringLiteral("fú"), QStringLiteral("fú(252)")},
         {QStringLiteral("fó"), QStringLiteral("fú")}},
        // Close counts do not rank either.
        {u'似', {QStringLiteral("336.140:shì 347.040:sì"), QStringLiteral("shì"), QStringLiteral("shì(599) sì(401)")},
         {QStringLiteral("sì"), QStringLiteral("shì")}},
        // A clear lead does, though the other reading is in more words.
        {u'还', {QStringLiteral("144.060:huán 128.090:hái"), QStringLiteral("hái"), QStringLiteral("hái(5894) huán(103)")},
         {QStringLiteral("hái"), QStringLiteral("huán")}},
        // … unless the leader is one word's reading.
        {u'漂', {QStringLiteral("287.010:piāo 287.050:piào"), QStringLiteral("piào"), QStringLiteral("piào(68) piāo(17)")},
         {QStringLiteral("piāo"), QStringLiteral("piào")}},
        // A neutral tone in words comes after the toned reading …
        {u'卜', {QStringLiteral("028.080:bo 028.130:bǔ"), QStringLiteral("bo bǔ"), QStringLiteral("bo(25)")},
         {QStringLiteral("bǔ"), QStringLiteral("bo")}},
        // … but a particle the character is alone leads where it is counted most …
        {u'吧', {QStringLiteral("003.010:bā 004.020:ba"), QStringLiteral("ba"), QStringLiteral("ba(2073)")},
         {QStringLiteral("ba"), QStringLiteral("bā")}},
        // … and not where the dictionary calls it another character's …
        {u'罢', {QStringLiteral("005.010:bà 005.020:ba"), QStringLiteral("bà"), QStringLiteral("ba(2073) bà(148)")},
         {QStringLiteral("bà"), QStringLiteral("ba")}},
        // … nor where the toned reading is counted nearly as often.
        {u'地', {QStringLiteral("069.070:de 072.060:dì"), QStringLiteral("de dì"), QStringLiteral("de(7394) dì(4976)")},
         {QStringLiteral("dì"), QStringLiteral("de")}},
        // Without the standard, kMandarin in its own order.
        {u'谁', {QString(), QStringLiteral("shéi shuí"), QStringLiteral("shuí(1065)")},
         {QStringLiteral("shéi"), QStringLiteral("shuí")}},
        // Readings without a recording are left out.
        {u'呣', {QStringLiteral("240.020:ḿ 240.030:m̀"), QStringLiteral("ḿ"), QString()}, {}},
    };
    // A reading counts only if its numbered stem has a recording. 呣's readings all fail this test,
    // so its result is empty.
    const auto recorded = [](const QString& reading) { return recordedStems().contains(NumberedSyllable(reading).value_or(QString())); };
    for (const Case& c : cases)
        EXPECT_EQ(orderedReadings(c.character, c.unihan, words, recorded), c.expected) << QString(c.character).toStdString();

    // A reviewed choice overrides the ranking, but only with a standard reading.
    const UnihanReadings o{QStringLiteral("100.010:é 100.020:ó 100.030:ò"), QStringLiteral("ó"), QStringLiteral("ó(98) ò(98) é(63)")};
    // The reviewed ò moves to the front and the other readings follow.
    EXPECT_EQ(orderedReadings(u'哦', o, words, recorded, QStringLiteral("ò")),
              QStringList({QStringLiteral("ò"), QStringLiteral("é"), QStringLiteral("ó")}));
    // ō is not among the standard readings, so the reviewed choice is rejected.
    EXPECT_THROW(orderedReadings(u'哦', o, words, recorded, QStringLiteral("ō")), AppError);
}

TEST(ReadingChecks, MainReadingsAgainstTheSecondOpinion)
{
    // Tab-separated lines: the character, the second opinion's main reading, and all its readings
    // separated by spaces.
    const QHash<QChar, ReadingOpinion> opinions = parseOpinions(QStringLiteral("一\tyī\tyī\n了\tliǎo\tle liǎo\n似\tsì\tsì shì\n"));
    const QList<ReadingException> exceptions = parseReadingExceptions(
        QStringLiteral("# reviewed\n\n了 le liǎo the particle is the commonest use\n中 zhōng zhòng no longer differs\n"),
        QStringLiteral("list.txt"));
    // Only the two entry lines count; the comment and blank lines are skipped.
    ASSERT_EQ(exceptions.size(), 2);
    EXPECT_EQ(exceptions[0].reason, QStringLiteral("the particle is the commonest use"));

    // 一 agrees, 了 is explained, 似 is not; 中 is not checked here, so its
    // line is left alone.
    const QList<std::pair<QChar, QString>> ours = {
        {u'一', QStringLiteral("yī")}, {u'了', QStringLiteral("le")}, {u'似', QStringLiteral("shì")}};
    // Only characters in ours are compared, so the 中 exception is neither used nor reported.
    const QStringList failures = compareWithOpinions(ours, opinions, exceptions, QStringLiteral("list.txt"));
    ASSERT_EQ(failures.size(), 1) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("似: main reading shì, pinyin-pro reads sì")));

    // An exception that no longer describes the disagreement fails at its line.
    const QStringList stale = compareWithOpinions({{u'了', QStringLiteral("liǎo")}}, opinions, exceptions, QStringLiteral("list.txt"));
    // Once 了's main reading is liǎo, it matches the second opinion, and the exception recorded for
    // le no longer describes any disagreement.
    ASSERT_EQ(stale.size(), 1);
    EXPECT_TRUE(stale[0].startsWith(QStringLiteral("list.txt:3: 了"))) << stale[0].toStdString();
}

TEST(ReadingChecks, MalformedListsAndOutputAreErrorsNamingTheLine)
{
    for (const QString& text : {QStringLiteral("了 le liǎo\n"), QStringLiteral("了了 le liǎo why\n")}) {
        try {
            parseReadingExceptions(QStringLiteral("# head\n") + text, QStringLiteral("list.txt"));
            FAIL() << text.toStdString();
        } catch (const AppError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("list.txt:2:"))) << error.message().toStdString();
        }
    }
    // Readings separated by a space instead of the expected format are refused.
    EXPECT_THROW(chosenReadings(QStringLiteral("哦 ò\n"), QStringLiteral("main.txt")), AppError);
    // Opinion lines must use tabs, and the second field must not be empty.
    EXPECT_THROW(parseOpinions(QStringLiteral("一 yī\n")), AppError);
    EXPECT_THROW(parseOpinions(QStringLiteral("一\t\tyī\n")), AppError);
}

// One reading per character across the course: the main reading, its
// neutral form in a word, the tone changes of 一 and 不, or another standard
// reading the word's own dictionary entry confirms.
TEST(ReadingChecks, CourseWordsAgreeWithTheMainReading)
{
    // Each character's table readings, main reading first.
    const QHash<QChar, QStringList> table = {
        {u'佛', {QStringLiteral("fó"), QStringLiteral("fú")}}, {u'仿', {QStringLiteral("fǎng")}},
        {u'教', {QStringLiteral("jiào"), QStringLiteral("jiāo")}}, {u'一', {QStringLiteral("yī")}},
        {u'不', {QStringLiteral("bù")}}, {u'个', {QStringLiteral("gè")}}, {u'哪', {QStringLiteral("nǎ")}},
        {u'儿', {QStringLiteral("ér")}}, {u'东', {QStringLiteral("dōng")}}, {u'西', {QStringLiteral("xī")}},
    };
    // The reference gives the main reading, all standard readings, and dictionary words with their
    // syllables; the second opinion is not used here.
    const ReadingReference reference{
        [&table](QChar c) { return table.value(c).value(0); },
        [&table](QChar c) { return table.value(c); },
        {{QStringLiteral("仿佛"), {{QStringLiteral("fǎng"), QStringLiteral("fú")}}},
         {QStringLiteral("佛教"), {{QStringLiteral("fó"), QStringLiteral("jiào")}}}},
    };
    struct Case {
        QString word, pinyin;
        QString failure; // the start of the failure's text, or empty
    };
    // A neutral-tone syllable (dōng xi), the tone changes of 一 and 不, and erhua joined into one
    // syllable (nǎr) all pass. A non-standard or unconfirmed reading, or a syllable count that
    // differs from the character count, fails.
    const QList<Case> cases = {
        {QStringLiteral("佛教"), QStringLiteral("fó jiào"), {}},
        {QStringLiteral("仿佛"), QStringLiteral("fǎng fú"), {}},
        {QStringLiteral("东西"), QStringLiteral("dōng xi"), {}},
        {QStringLiteral("一个"), QStringLiteral("yí gè"), {}},
        {QStringLiteral("不教"), QStringLiteral("bú jiào"), {}},
        {QStringLiteral("哪儿"), QStringLiteral("nǎr"), {}},
        {QStringLiteral("佛教"), QStringLiteral("fú jiào"), QStringLiteral("f:1: 佛 in 佛教 [fú jiào] reads fú, the table's main reading is fó, and the dictionary")},
        {QStringLiteral("佛教"), QStringLiteral("fū jiào"), QStringLiteral("f:1: 佛 in 佛教 [fū jiào] reads fū, the table's main reading is fó, and fū is not one of its standard")},
        {QStringLiteral("东西"), QStringLiteral("dōng xǐ"), QStringLiteral("f:1: 西 in 东西 [dōng xǐ] reads xǐ")},
        {QStringLiteral("佛教"), QStringLiteral("fójiào"), QStringLiteral("f:1: 佛教 [fójiào] has 2 characters but 1 syllables")},
    };
    for (const Case& c : cases) {
        // Each word carries its location string, which starts every failure message.
        const QStringList failures = readingDisagreements({{c.word, c.pinyin, QStringLiteral("f:1")}}, reference);
        SCOPED_TRACE((c.word + u' ' + c.pinyin).toStdString());
        if (c.failure.isEmpty()) {
            EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(failures.size(), 1) << failures.join(u'\n').toStdString();
            EXPECT_TRUE(failures[0].startsWith(c.failure)) << failures[0].toStdString();
        }
    }

    // With tiny sources, a word the dictionary lacks is not judged; one it
    // holds still is.
    ReadingReference tiny = reference;
    // Marks the dictionary as partial, so a word missing from it cannot be judged.
    tiny.dictionaryIsComplete = false;
    // 佛像 is not in the dictionary here, so fú goes unjudged.
    EXPECT_TRUE(readingDisagreements({{QStringLiteral("佛像"), QStringLiteral("fú xiàng"), QStringLiteral("f:1")}}, tiny).isEmpty());
    // 佛教 is in the dictionary with fó, so fú still fails.
    EXPECT_EQ(readingDisagreements({{QStringLiteral("佛教"), QStringLiteral("fú jiào"), QStringLiteral("f:1")}}, tiny).size(), 1);

    // A reviewed note stands in for the dictionary, but only for a standard
    // reading.
    EXPECT_TRUE(readingDisagreements({{QStringLiteral("佛像"), QStringLiteral("fú xiàng"), QStringLiteral("f:1"), true}}, reference).isEmpty());
    // The trailing true marks a reviewed note, which confirms fú but not fū, since fū is not a
    // standard reading of 佛.
    EXPECT_EQ(readingDisagreements({{QStringLiteral("佛像"), QStringLiteral("fū xiàng"), QStringLiteral("f:1"), true}}, reference).size(), 1);
}

TEST(ReadingChecks, CourseFilesGiveTheirWordsAndLines)
{
    const QList<WrittenWord> notes = noteWords(QStringLiteral("|f\r\n\r\n说明\r\n[方法fāng_fǎ,仿佛fǎng_fú]\r\n"), QStringLiteral("n"));
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[1].word, QStringLiteral("仿佛"));
    EXPECT_EQ(notes[1].pinyin, QStringLiteral("fǎng fú"));
    EXPECT_EQ(notes[1].where, QStringLiteral("n:4"));

    // Card lines are comma-separated: word, English, pinyin, picture. Each card yields one word
    // located at its line.
    const QList<WrittenWord> cards = cardWords(QStringLiteral("猫,Cat,māo,🐱\n胡萝卜,Carrot,hú luó bo,🥕\n"), QStringLiteral("c"));
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[1].pinyin, QStringLiteral("hú luó bo"));
    EXPECT_EQ(cards[1].where, QStringLiteral("c:2"));

    // Each line holds reading groups in parentheses, each followed by words with bracketed pinyin.
    // Two lines give five words, and each word is located at its own line.
    const QList<WrittenWord> polyphones =
        polyphoneWords(QStringLiteral("2(ā)阿姨[ā yí](ē)阿胶[ē jiāo]阿谀[ē yú](\n2(bǔ)占卜[zhān bǔ](bo)萝卜[luó bo](\n"), QStringLiteral("d"));
    ASSERT_EQ(polyphones.size(), 5);
    EXPECT_EQ(polyphones[2].word, QStringLiteral("阿谀"));
    EXPECT_EQ(polyphones[4].pinyin, QStringLiteral("luó bo"));
    EXPECT_EQ(polyphones[4].where, QStringLiteral("d:2"));
}

} // namespace
