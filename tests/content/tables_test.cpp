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

const QStringList TableFiles = {
    QStringLiteral("data/xxnr/3500.txt"), QStringLiteral("data/py/dzjm.txt"), QStringLiteral("data/py/hzjm.txt"),
    QStringLiteral("data/py/ws.txt"),     QStringLiteral("data/py/py.txt"),   QStringLiteral("data/hsk/cs.txt"),
};

// A tiny build of the tables stage into its own folder.
class TinyTables {
public:
    TinyTables() : context_({folder_.path(), QString(), FixtureSources, true}) { tablesStage().build(context_); }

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
    EXPECT_TRUE(validation.counts.contains(QStringLiteral("HSK words: 10"))) << validation.counts.join(u',').toStdString();
}

TEST(TablesBuild, KnownRecordsHaveTheirExactText)
{
    const TinyTables tables;
    // Study order of the general table; 呣 has no reading with a recording
    // and is left out.
    EXPECT_EQ(tables.text(QStringLiteral("data/xxnr/3500.txt")), QStringLiteral("一 十 了 口 巳 中 好 国 绿 "));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/dzjm.txt")).contains(QStringLiteral("\r\n好hǎo, hào\r\n")));
    EXPECT_TRUE(tables.text(QStringLiteral("data/py/hzjm.txt"))
                    .contains(QStringLiteral("\r\n绿 纟 11 左右 green; chlorine [绿色]\r\n")));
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
        {u'了', QStringLiteral("le, liǎo"), QStringLiteral("亅"), QStringLiteral("2"), QStringLiteral("上下"), QStringLiteral("le0"), QStringLiteral("le")},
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
    // The authored list as written: erhua joined, 一 as spoken, a note not shown.
    EXPECT_EQ(hskLookup(hsk, 3).mid(3, 2), QStringList({QStringLiteral("yì diǎnr"), QStringLiteral("a little; a bit")}));
    EXPECT_EQ(hskLookup(hsk, 4), QStringList({QStringLiteral("4"), QStringLiteral("打篮球"), QStringLiteral("动 "),
                                              QStringLiteral("dǎ lán qiú"), QStringLiteral("to play basketball"),
                                              QStringLiteral(" v. ")}));
    EXPECT_EQ(hskLookup(hsk, 7), QStringList({QStringLiteral("7"), QStringLiteral("绿色"), QStringLiteral("形、名 "),
                                              QStringLiteral("lǜ sè"), QStringLiteral("green"), QStringLiteral(" adj. 、n. ")}));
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
    QTemporaryDir empty;
    try {
        readTableSources(empty.path(), 3500, false);
        FAIL() << "no error for a folder without sources";
    } catch (const AppError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Unihan_Readings.txt")));
    }
    // The real build wants every one of its characters.
    EXPECT_THROW(readTableSources(FixtureSources, 3500, true), AppError);
    EXPECT_NO_THROW(readTableSources(FixtureSources, 9, true));
}

TEST(TablesSources, ProblemsAreReported)
{
    const TableData data = readTableSources(FixtureSources, 3500, false);
    EXPECT_TRUE(data.problems.join(u'\n').contains(QStringLiteral("呣: no reading with a recording")));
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

TEST(TablesPieces, DecompositionsNameTheStructure)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("a(女,子)"), QStringLiteral("左右")},       {QStringLiteral("a(彳,圭,亍)"), QStringLiteral("左中右")},
        {QStringLiteral("a/m(手,戈)"), QStringLiteral("左右")},     {QStringLiteral("ra(木)"), QStringLiteral("左右")},
        {QStringLiteral("d(音,心)"), QStringLiteral("上下")},       {QStringLiteral("d/t(㇇,亅)"), QStringLiteral("上下")},
        {QStringLiteral("d(艹,日,大)"), QStringLiteral("上中下")},  {QStringLiteral("s(囗,玉)"), QStringLiteral("全包围")},
        {QStringLiteral("sbl(辶,文)"), QStringLiteral("半包围")},   {QStringLiteral("st(门,口)"), QStringLiteral("半包围")},
        {QStringLiteral("r3tr(口)"), QStringLiteral("品字")},       {QStringLiteral("c()"), QStringLiteral("独体")},
        {QStringLiteral("lock(口,丨)"), QStringLiteral("独体")},    {QString(), QStringLiteral("独体")},
    };
    for (const auto& [decomposition, name] : cases)
        EXPECT_EQ(structureName(decomposition), name) << decomposition.toStdString();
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
