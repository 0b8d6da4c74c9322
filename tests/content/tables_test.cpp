#include "character_notes.h"
#include "stages.h"
#include "tables.h"

#include "content/text_readers.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString FixtureSources = QStringLiteral(TONAVO_FIXTURES_DIR "/content");
const QString CourseFolder = QStringLiteral(TONAVO_LANGUAGE_DIR "/..");

const QStringList TableFiles = {
    QStringLiteral("data/xxnr/3500.txt"), QStringLiteral("data/py/dzjm.txt"), QStringLiteral("data/py/hzjm.txt"),
    QStringLiteral("data/py/ws.txt"),     QStringLiteral("data/py/py.txt"),   QStringLiteral("data/hsk/cs.txt"),
};

// A tiny build of the tables stage into its own folder.
class TinyTables {
public:
    TinyTables() : context_({folder_.path(), CourseFolder, FixtureSources, true}) { tablesStage().build(context_); }

    const BuildContext& context() const { return context_; }
    QString text(const QString& path) const
    {
        const QString loaded = LoadUnicodeText(context_.outputPath(path));
        return path.endsWith(QStringLiteral("3500.txt")) ? loaded : Descramble(loaded);
    }
    QByteArray bytes(const QString& path) const
    {
        QFile file(context_.outputPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    BuildContext context_;
};

TEST(TablesBuild, TinyBuildPassesItsOwnValidation)
{
    const TinyTables tables;
    Validation validation;
    tablesStage().validate(tables.context(), validation);
    EXPECT_TRUE(validation.failures.isEmpty()) << validation.failures.join(u'\n').toStdString();
    EXPECT_TRUE(validation.counts.contains(QStringLiteral("common characters: 9"))) << validation.counts.join(u',').toStdString();
    EXPECT_TRUE(validation.counts.contains(QStringLiteral("HSK words: 11"))) << validation.counts.join(u',').toStdString();
}

TEST(TablesBuild, KnownRecordsHaveTheirExactText)
{
    const TinyTables tables;
    // Study order of the general table; 呣 has no reading with a recording
    // and is left out.
    EXPECT_EQ(tables.text(QStringLiteral("data/xxnr/3500.txt")), QStringLiteral("一 十 了 口 巳 中 好 国 绿 "));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/dzjm.txt")).contains(QStringLiteral("\r\n好hǎo, hào\r\n")));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt"))
                    .contains(QStringLiteral("\r\n绿 纟 11 左右 green [绿色]\r\n")));
    // Words no corpus counts (一口) give way to counted ones; a character in
    // no other word takes a name (上巳节).
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt")).contains(QStringLiteral("\r\n口 口 3 独体 mouth [人口 口语]\r\n")));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt")).contains(QStringLiteral("[上巳节]\r\n")));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/ws.txt")).contains(QStringLiteral("绿lv4 \r\n")));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/py.txt")).contains(QStringLiteral(" 绿lǜ \r\n 呣")) == false);
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/py.txt")).startsWith(QStringLiteral(" 一yī \r\n 十shí \r\n")));
    EXPECT_TRUE(tables.text(QStringLiteral("data/hsk/cs.txt"))
                    .startsWith(QStringLiteral("1好/形 /hǎo/good; well/ adj.  \\\r\n2中国/名 /zhōng guó/China/ n.  \\\r\n")));
}

TEST(TablesBuild, SecondBuildGivesTheSameBytesAndWritesNothing)
{
    const TinyTables first;
    const TinyTables second;
    for (const QString& path : TableFiles) {
        EXPECT_FALSE(first.bytes(path).isEmpty()) << path.toStdString();
        EXPECT_EQ(first.bytes(path), second.bytes(path)) << path.toStdString();
    }
    BuildContext again(first.context().options());
    tablesStage().build(again);
    EXPECT_EQ(again.written(), 0);
    EXPECT_EQ(again.unchanged(), TableFiles.size());
}

TEST(TablesBuild, ScrambledTablesReadBackThroughTheProgramsReaders)
{
    QTemporaryDir folder;
    const QString text = QStringLiteral(" 绿lǜ \r\n1好/\\");
    for (const bool scrambled : {true, false}) {
        const QByteArray bytes = tableBytes(text, scrambled);
        ASSERT_EQ(bytes.size(), 2 + 2 * text.size());
        EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2)); // the mark is never scrambled
        EXPECT_EQ(uchar(bytes[2]), scrambled ? (0x20 ^ ScrambleKey) : 0x20);
        const QString path = folder.filePath(QStringLiteral("t.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString loaded = LoadUnicodeText(path);
        EXPECT_EQ(scrambled ? Descramble(loaded) : loaded, text);
    }
}

// Every lookup is the first occurrence over the whole text, so a character
// quoted in an earlier record (中 before 国 in the compounds of 中, 了 inside
// HSK words) must still find its own record.
TEST(TablesBuild, EveryCharacterFindsItsOwnRecordFirst)
{
    const TinyTables tables;
    const QString readings = tables.text(QStringLiteral("data/py/dzjm.txt"));
    const QString notes = tables.text(QStringLiteral("data/py/hzjm.txt"));
    const QString words = tables.text(QStringLiteral("data/py/ws.txt"));
    const QString pinyin = tables.text(QStringLiteral("data/py/py.txt"));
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
        ASSERT_EQ(fields.size(), 5);
        EXPECT_EQ(fields.mid(0, 3), QStringList({c.radical, c.strokes, c.structure}));
        EXPECT_EQ(stemLookup(words, c.character), c.stem);
        EXPECT_EQ(pinyinLookup(pinyin, c.character), c.pinyin);
    }
    EXPECT_TRUE(notesLookup(notes, u'中')[4].contains(u'国')); // quoted before 国's own record

    const QString hsk = tables.text(QStringLiteral("data/hsk/cs.txt"));
    // An erhua variant reads with its own syllables and glosses as the word it varies.
    EXPECT_EQ(hskLookup(hsk, 3).mid(3, 2), QStringList({QStringLiteral("yī diǎn er"), QStringLiteral("a bit; a little")}));
    EXPECT_EQ(hskLookup(hsk, 5), QStringList({QStringLiteral("5"), QStringLiteral("十"), QStringLiteral("数 "),
                                              QStringLiteral("shí"), QStringLiteral("ten"), QStringLiteral(" num. ")}));
    for (int n = 1; n <= 11; ++n) {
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
    QTemporaryDir empty;
    try {
        readTableSources(empty.path(), 3500, 1033, false);
        FAIL() << "no error for a folder without sources";
    } catch (const AppError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Unihan_Readings.txt")));
    }
    // The real build wants every one of its characters and words.
    EXPECT_THROW(readTableSources(FixtureSources, 3500, 1033, true), AppError);
    EXPECT_NO_THROW(readTableSources(FixtureSources, 9, 10, true));
}

TEST(TablesSources, ProblemsAreReported)
{
    const TableData data = readTableSources(FixtureSources, 3500, 1033, false);
    EXPECT_TRUE(data.problems.join(u'\n').contains(QStringLiteral("呣: no reading with a recording")));
    EXPECT_TRUE(data.problems.join(u'\n').contains(QStringLiteral("HSK 打篮球: not in the dictionary")));
}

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
    for (const auto& [numbered, marked] : cases) {
        EXPECT_EQ(markedFromNumbered(numbered), marked) << numbered.toStdString();
        if (!marked.isEmpty()) {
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

TEST(NotesPieces, StructureFollowsTheShapeOfTheFirstSplit)
{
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
    const QString cjkRadicals = QStringLiteral("23; 2F16; 5338\n85; 2F54; 6C34\n130; 2F81; 8089\n140; 2F8B; 8278\n"
                                               "145; 2F90; 8863\n61; 2F3C; 5FC3\n66; 2F41; 6534\n162; 2FA1; 8FB5\n120'; 2EB0; 7E9F\n");
    const RadicalForms forms(cjkRadicals);
    const Decompositions decompositions(DecompositionList);
    const QList<std::tuple<QChar, QString, QString>> cases = {
        {u'河', QStringLiteral("85.5"), QStringLiteral("氵")},  {u'泉', QStringLiteral("85.5"), QStringLiteral("水")},
        {u'茶', QStringLiteral("140.6"), QStringLiteral("艹")}, {u'这', QStringLiteral("162.4"), QStringLiteral("辶")},
        {u'补', QStringLiteral("145.2"), QStringLiteral("衤")}, // 衣 lies only deeper, inside 衤
        {u'肚', QStringLiteral("130.3"), QStringLiteral("月")}, {u'区', QStringLiteral("23.2"), QStringLiteral("匚")},
        {u'恭', QStringLiteral("61.6"), QStringLiteral("心")},  // 㣺 is no form of the table: the main one
        {u'绿', QStringLiteral("120'.8"), QStringLiteral("纟")},
        {u'教', QStringLiteral("66.7"), QStringLiteral("攵")},  // written ⺙ in the decomposition
    };
    for (const auto& [c, rs, radical] : cases)
        EXPECT_EQ(forms.radicalOf(c, rs, decompositions), radical) << QString(c).toStdString();
}

TEST(NotesPieces, MeaningIsTheMainSenseOfTheMainReading)
{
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
    const auto entries = [&words](const QString& c) {
        QList<const NoteWord*> found;
        for (const NoteWord& w : words)
            if (w.word == c)
                found.append(&w);
        return found;
    };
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
    for (const auto& [c, pinyin, meaning] : cases)
        EXPECT_EQ(mainSense(entries(c), pinyin), meaning) << c.toStdString();
}

// The built notes checked against the hanzi radical list and decomposition
// of the fixtures: a wrong field fails naming its table line, a reviewed
// line that does not hold fails naming its own.
TEST(NotesChecks, WrongFieldsFailNamingTheirLine)
{
    NoteCheckSources sources;
    const TableSourcePaths paths;
    sources.hanziRadicals = readTableSource(FixtureSources, paths.hanziRadicals);
    sources.decompositions = readTableSource(FixtureSources, paths.decomposition);
    sources.cjkRadicals = readTableSource(FixtureSources, paths.radicals);
    sources.dictionary = readTableSource(FixtureSources, paths.dictionary);
    const auto unihan = readUnihanFields(FixtureSources, paths.radicalStrokes,
                                         {QStringLiteral("kRSUnicode"), QStringLiteral("kTotalStrokes")});
    sources.rsUnicode = unihan.value(QStringLiteral("kRSUnicode"));
    sources.totalStrokes = unihan.value(QStringLiteral("kTotalStrokes"));
    const QList<CommonCharacter> common = {{u'好', {QStringLiteral("hǎo"), QStringLiteral("hào")}},
                                           {u'绿', {QStringLiteral("lǜ"), QStringLiteral("lù")}}};
    const QString title = QStringLiteral("Character notes\r\n");
    const QString good = QStringLiteral("好 女 6 左右 good [好吃]\r\n");
    const QString green = QStringLiteral("绿 纟 11 左右 green [绿色]\r\n");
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
    for (const auto& [line, failure] : wrongGreen) {
        const QString found = failures(title + good + line, sources);
        EXPECT_TRUE(found.startsWith(QStringLiteral("data/py/hzjm.txt line 3 (绿): ") + failure)) << found.toStdString();
    }

    NoteCheckSources reviewed = sources;
    reviewed.meanings = {{u'好', QStringLiteral("hào"), QStringLiteral("to like"), 4}, // waits for its reading: fine
                         {u'好', QStringLiteral("hāo"), QStringLiteral("good"), 5}};
    reviewed.structures = {{u'绿', QStringLiteral("上下"), 7}};
    const QString found = failures(title + good + green, reviewed);
    EXPECT_TRUE(found.contains(QStringLiteral("course/characters/meanings.txt line 5 (好): hāo is not one of its readings")))
        << found.toStdString();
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
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            readMeaningCorrections(path);
            ADD_FAILURE() << "no error for " << bytes.toStdString();
        } catch (const AppError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("meanings.txt line %1").arg(line)))
                << error.what();
        }
    }
    EXPECT_THROW(readNoteExceptions(folder.filePath(QStringLiteral("missing.txt"))), AppError);
}

TEST(TablesPieces, MeaningsAreShortPlainEnglish)
{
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

} // namespace
