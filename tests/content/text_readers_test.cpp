/*
 * Checks the content text readers against files written into a temporary program folder.
 * LoadUnicodeText accepts only text that starts with the FF FE mark, Descramble changes each code
 * unit on its own, decodeText picks an encoding from the bytes, and splitLines and LoadMemoText
 * normalise line breaks. LoadContentStrings takes no path, so these tests rely on it finding its
 * tables in the folder of the live TempAppDir and storing them in the shared tables that
 * contentStrings() returns. Readers that must fail raise an error, errorOf captures its message,
 * and each such test checks that the message names the file.
 */
#include "content/content_strings.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"
#include "support/error_of.h"
#include "support/temp_app_dir.h"
#include "support/qt_printers.h"
#include "support/unreadable_file.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bytes of a literal, NULs included.
template <size_t N>
QByteArray bytes(const char (&raw)[N])
{
    // N counts the NUL that the compiler appends to the literal, so N - 1 keeps every written
    // byte, embedded NULs included, where a QByteArray built from the pointer alone would stop at
    // the first NUL.
    return QByteArray(raw, qsizetype(N - 1));
}

// The code units of a literal, NULs and lone surrogates included.
template <size_t N>
QString units(const char16_t (&text)[N])
{
    // char16_t and QChar are both 16-bit code units, so the cast copies the units as written; the
    // explicit length of N - 1 drops only the terminator and keeps embedded u'\0' units.
    return QString(reinterpret_cast<const QChar*>(text), qsizetype(N - 1));
}

} // namespace

// --- LoadUnicodeText --------------------------------------------------------

struct UnicodeFileCase {
    // Used as the generated test name and by PrintTo, so it must be unique in the suite and made
    // of letters and digits only.
    const char* name;
    // The raw file bytes, mark included, exactly as written to disk.
    QByteArray stored;
    QString expected;
    // Makes gtest print only the case name in failure messages, instead of dumping the byte array
    // and the string.
    friend void PrintTo(const UnicodeFileCase& file, std::ostream* out) { *out << file.name; }
};

class LoadUnicodeTextTest : public testing::TestWithParam<UnicodeFileCase> {};

TEST_P(LoadUnicodeTextTest, ReadsTheCodeUnitsAfterTheMark)
{
    TempAppDir app;
    // write creates the file inside the temporary folder and returns its full path, which is what
    // LoadUnicodeText takes.
    const QString path = app.write(QStringLiteral("table.txt"), GetParam().stored);
    const QString text = LoadUnicodeText(path);
    EXPECT_EQ(text, GetParam().expected);
    EXPECT_EQ(text.size(), GetParam().expected.size());
}

// Every file that does not start with FF FE gives empty text, and so does a mark with nothing
// after it. In OddLengthDropsTheLastByte, the five bytes after the mark make two code units,
// 0x0061 and 0x4E2D, and the trailing 0x62 has no partner, so it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadUnicodeTextTest,
    testing::Values(UnicodeFileCase{"Empty", QByteArray(), QString()},
                    UnicodeFileCase{"OneByte", bytes("\xFF"), QString()},
                    UnicodeFileCase{"MarkAlone", bytes("\xFF\xFE"), QString()},
                    UnicodeFileCase{"NoMark", bytes("ab"), QString()},
                    UnicodeFileCase{"BigEndianMarkIsNotTheMark", bytes("\xFE\xFF\x00\x61"), QString()},
                    UnicodeFileCase{"UTF8MarkIsNotTheMark", bytes("\xEF\xBB\xBF\x61\x00"), QString()},
                    UnicodeFileCase{"OddLengthDropsTheLastByte", bytes("\xFF\xFE\x61\x00\x2D\x4E\x62"),
                                    QStringLiteral(u"a中")},
                    // Scrambled tables hold any code unit: NUL (a scrambled 'Z'), a lone
                    // surrogate, FFFF and a second mark all stay as stored.
                    UnicodeFileCase{"EveryCodeUnitKept",
                                    bytes("\xFF\xFE\xFF\xFE\x00\x00\x00\xD8\x7A\x00\xFF\xFF\x00\xDC"),
                                    units(u"\uFEFF\u0000\xD800z\uFFFF\xDC00")}),
    [](const testing::TestParamInfo<UnicodeFileCase>& info) { return std::string(info.param.name); });

// A missing file gives empty text here, while LoadLineList and LoadMemoText raise an error for
// one.
TEST(LoadUnicodeText, MissingFileGivesEmptyText)
{
    TempAppDir app;
    // The relative part is appended to app.path() with no separator in between, as in the next
    // test, where the file is then found.
    EXPECT_EQ(LoadUnicodeText(app.path() + QStringLiteral("data\\py\\py.txt")), QString());
}

TEST(LoadUnicodeText, FindsTheFileWhateverTheSeparatorsAndLetterCase)
{
    TempAppDir app;
    app.write(QStringLiteral("Data/PY/Py.txt"), utf16File(QStringLiteral("ok")));
    // The file is stored as Data/PY/Py.txt but is asked for with backslashes, a doubled separator
    // and different letter case; getting "ok" back shows that each part of the path is matched
    // regardless of case.
    EXPECT_EQ(LoadUnicodeText(app.path() + QStringLiteral("data\\py\\\\PY.TXT")), QStringLiteral("ok"));
}

TEST(LoadUnicodeText, FileThatCannotBeReadRaisesAnErrorNamingIt)
{
    TempAppDir app;
    openFolderToAll(app.path());
    const QString path = app.write(QStringLiteral("locked.txt"), utf16File(QStringLiteral("secret")));
    NoReadPermission locked(path);
    NoReadPermission::Guard asUser;
    // When holds() is false, the permission did not take effect for this process and the read
    // below would succeed, so the test skips instead of checking nothing.
    if (!locked.holds())
        GTEST_SKIP() << "this process can read a file without read permission";
    // Unlike a missing file, an unreadable one raises, and the message carries the full path.
    EXPECT_TRUE(errorOf([&] { LoadUnicodeText(path); }).contains(path));
}

// --- Descramble -------------------------------------------------------------

TEST(Descramble, FlipsTheKeyBitsOfTheLowByteOnly)
{
    // The counter is char32_t so that unit <= 0xFFFF can become false; a char16_t counter would
    // wrap to 0 and loop forever. Every value is covered, lone surrogates included.
    std::vector<char16_t> all;
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit)
        all.push_back(char16_t(unit));
    const QString text(reinterpret_cast<const QChar*>(all.data()), qsizetype(all.size()));

    const QString once = Descramble(text);
    ASSERT_EQ(once.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t before = text[i].unicode();
        const char16_t after = once[i].unicode();
        // Descramble is an XOR with 0x5A on each unit: ';' (0x3B) becomes 'a' (0x61), and 'Z'
        // (0x5A) becomes NUL.
        ASSERT_EQ(after, char16_t(before ^ 0x5A)) << "unit " << int(before);
        // 0x5A fits in the low byte, so the high byte of every unit must come through unchanged.
        ASSERT_EQ(after & 0xFF00, before & 0xFF00) << "high byte of unit " << int(before);
    }
    // XOR is its own inverse, so applying Descramble twice restores the input; the
    // LoadContentStrings tests use this to produce scrambled tables.
    EXPECT_EQ(Descramble(once), text);
}

TEST(Descramble, KnownValues)
{
    EXPECT_EQ(Descramble(QString()), QString());
    EXPECT_EQ(Descramble(QStringLiteral(";")), QStringLiteral("a"));
    // 0x4E77 ^ 0x5A = 0x4E2D (中), and NUL ^ 0x5A = 'Z'.
    EXPECT_EQ(Descramble(units(u"\u4E77\u0000")), QStringLiteral(u"中Z"));
}

// --- decodeText -------------------------------------------------------------

struct DecodeCase {
    const char* name;
    QByteArray stored;
    QString expected;
    friend void PrintTo(const DecodeCase& file, std::ostream* out) { *out << file.name; }
};

class DecodeTextTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, Decodes)
{
    // decodeText works on bytes in memory with no file involved, so these cases cover only the
    // choice of encoding and the NUL cut-off.
    EXPECT_EQ(decodeText(GetParam().stored), GetParam().expected);
}

// A UTF-8, FF FE or FE FF mark decides the encoding and is dropped. Without a mark, the bytes are
// taken as UTF-8 when all of them are valid UTF-8; otherwise the whole input is decoded as
// GB18030, with U+FFFD for each bad or cut-short sequence. In every encoding the first NUL ends
// the text, so NulFirst gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeTextTest,
    testing::Values(
        DecodeCase{"Empty", QByteArray(), QString()},
        DecodeCase{"Ascii", bytes("Label1.Caption =Go"), QStringLiteral("Label1.Caption =Go")},
        DecodeCase{"UTF8Mark", bytes("\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87"), QStringLiteral(u"中文")},
        DecodeCase{"UTF8MarkAlone", bytes("\xEF\xBB\xBF"), QString()},
        DecodeCase{"UTF16LEMark", bytes("\xFF\xFE\x2D\x4E\x87\x65\x0D\x00\x0A\x00"), QStringLiteral(u"中文\r\n")},
        DecodeCase{"UTF16LEMarkAlone", bytes("\xFF\xFE"), QString()},
        DecodeCase{"UTF16BEMark", bytes("\xFE\xFF\x4E\x2D\x65\x87\x00\x61"), QStringLiteral(u"中文a")},
        DecodeCase{"UTF8WithoutMark", bytes("a\xE4\xB8\xAD\xE6\x96\x87"), QStringLiteral(u"a中文")},
        DecodeCase{"GB18030WithoutMark", bytes("\xD6\xD0\xCE\xC4"), QStringLiteral(u"中文")},
        // One invalid UTF-8 sequence sends the whole file to GB18030, ASCII included.
        DecodeCase{"GB18030AfterAscii", bytes("lesson 1: \xD6\xD0\xCE\xC4\r\n"), QStringLiteral(u"lesson 1: 中文\r\n")},
        DecodeCase{"GB18030FourByte", bytes("\x81\x30\x81\x30\x95\x32\x82\x36"), QStringLiteral(u"\u0080𠀀")},
        DecodeCase{"GB18030BadByteReplaced", bytes("\xD6\xD0\xFF\xCE\xC4"), QStringLiteral(u"中\uFFFD文")},
        DecodeCase{"GB18030CutShortAtEnd", bytes("\xD6\xD0\xCE"), QStringLiteral(u"中\uFFFD")},
        DecodeCase{"NulEndsUTF8", bytes("ab\0cd"), QStringLiteral("ab")},
        DecodeCase{"NulEndsGB18030", bytes("\xD6\xD0\0\xCE\xC4"), QStringLiteral(u"中")},
        DecodeCase{"NulEndsUTF16LE", bytes("\xFF\xFE\x61\x00\x00\x00\x62\x00"), QStringLiteral("a")},
        DecodeCase{"NulEndsUTF16BE", bytes("\xFE\xFF\x00\x61\x00\x00\x00\x62"), QStringLiteral("a")},
        DecodeCase{"NulFirst", bytes("\0abc"), QString()}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// --- splitLines -------------------------------------------------------------

TEST(SplitLines, EveryKindOfBreakGivesTheSameLines)
{
    const QStringList expected{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // Each string mixes CR LF, LF and CR differently; a break at the very end adds no empty last
    // line.
    for (const QString& text : {QStringLiteral("a\r\nb\r\nc"), QStringLiteral("a\nb\nc"), QStringLiteral("a\rb\rc"),
                                QStringLiteral("a\r\nb\nc\r"), QStringLiteral("a\rb\r\nc\n"), QStringLiteral("a\nb\rc\r\n")})
        EXPECT_EQ(splitLines(text), expected) << text.toStdString();
}

TEST(SplitLines, EmptyLinesAndEnds)
{
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(splitLines(QString()), QStringList());
    // CR LF is one break, so it gives one empty line rather than two.
    EXPECT_EQ(splitLines(QStringLiteral("\r\n")), QStringList{QString()});
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\n")), (QStringList{QStringLiteral("a"), QString()}));
    // LF followed by CR is two breaks, unlike CR followed by LF.
    EXPECT_EQ(splitLines(QStringLiteral("\n\r")), (QStringList{QString(), QString()}));
    // A CR followed by CR LF is two breaks, which leaves an empty line between a and b.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\r\nb")), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    // Lines are kept as they are; no spaces or tabs are trimmed.
    EXPECT_EQ(splitLines(QStringLiteral("  a \t")), QStringList{QStringLiteral("  a \t")});
}

// --- LoadLineList and LoadMemoText -------------------------------------------

TEST(LoadLineList, SameLinesWhateverTheEncodingAndBreaks)
{
    TempAppDir app;
    const QStringList expected{QStringLiteral(u"中文"), QString(), QStringLiteral("ab")};
    // All five files must give the same three lines, with the empty middle line kept and no line
    // added after the final break.
    const std::pair<const char*, QByteArray> files[] = {
        {"utf16le-crlf.txt", utf16File(QStringLiteral(u"中文\r\n\r\nab\r\n"))},
        {"utf16be-lf.txt", bytes("\xFE\xFF\x4E\x2D\x65\x87\x00\n\x00\n\x00\x61\x00\x62")},
        {"utf8-mark-cr.txt", bytes("\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87\r\rab\r")},
        {"utf8-lf.txt", bytes("\xE4\xB8\xAD\xE6\x96\x87\n\nab")},
        {"gb18030-crlf.txt", bytes("\xD6\xD0\xCE\xC4\r\n\r\nab\r\n")},
    };
    // Every file goes into the same folder under its own name, and the name is printed on failure
    // so the case can be identified.
    for (const auto& [name, stored] : files)
        EXPECT_EQ(LoadLineList(app.write(QString::fromLatin1(name), stored)), expected) << name;
}

TEST(LoadLineList, MissingFileRaisesAnErrorNamingIt)
{
    TempAppDir app;
    const QString message = errorOf([&] { LoadLineList(app.path() + QStringLiteral("data\\lists\\words.txt")); });
    EXPECT_TRUE(message.contains(QStringLiteral("words.txt"))) << message.toStdString();
    // The message must carry both the file name and the folder, so the whole path is reported.
    EXPECT_TRUE(message.contains(app.path())) << message.toStdString();
}

TEST(LoadLineList, FileThatCannotBeReadRaisesAnErrorNamingIt)
{
    TempAppDir app;
    // A folder named like a text file exists but cannot be read as one; this must raise an error
    // rather than give an empty list.
    QDir().mkpath(app.path() + QStringLiteral("folder.txt"));
    const QString folderMessage = errorOf([&] { LoadLineList(app.path() + QStringLiteral("folder.txt")); });
    EXPECT_TRUE(folderMessage.contains(QStringLiteral("folder.txt"))) << folderMessage.toStdString();

    openFolderToAll(app.path());
    const QString path = app.write(QStringLiteral("locked.txt"), bytes("a\r\nb"));
    NoReadPermission locked(path);
    NoReadPermission::Guard asUser;
    if (!locked.holds())
        GTEST_SKIP() << "this process can read a file without read permission";
    EXPECT_TRUE(errorOf([&] { LoadLineList(path); }).contains(path));
    // LoadMemoText reports an unreadable file in the same way, naming the path.
    EXPECT_TRUE(errorOf([&] { LoadMemoText(path); }).contains(path));
}

TEST(LoadMemoText, EveryBreakBecomesCrLf)
{
    TempAppDir app;
    // An empty file gives empty text. Each CR, LF or CR LF becomes CR LF, a final break is kept,
    // and a CR followed by CR LF counts as two breaks, as in splitLines.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), QString()},
        {bytes("a\nb"), QStringLiteral("a\r\nb")},
        {bytes("a\rb\n"), QStringLiteral("a\r\nb\r\n")},
        {bytes("a\r\nb\r\n"), QStringLiteral("a\r\nb\r\n")},
        {bytes("\n\n"), QStringLiteral("\r\n\r\n")},
        {bytes("\xEF\xBB\xBF" "x\r\r\ny\r"), QStringLiteral("x\r\n\r\ny\r\n")},
        {utf16File(QStringLiteral(u"字\n")), QStringLiteral(u"字\r\n")},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(LoadMemoText(app.write(QStringLiteral("memo.txt"), stored)), expected) << stored.toHex().constData();
}

TEST(LoadMemoText, MissingFileRaisesAnErrorNamingIt)
{
    TempAppDir app;
    // The message only needs the file name here; the LoadLineList test above also checks for the
    // folder.
    EXPECT_TRUE(errorOf([&] { LoadMemoText(app.path() + QStringLiteral("help.txt")); }).contains(QStringLiteral("help.txt")));
}

// --- LoadContentStrings -----------------------------------------------------

TEST(LoadContentStrings, DescramblesEveryTableButTheCommonCharacters)
{
    // Five tables are stored scrambled and the common-characters table is stored plain, and all
    // six must come back as plain text, so only 3500.txt is read without Descramble. Because a 'Z'
    // scrambles to a NUL unit, this also checks that a NUL does not cut a table short.
    TempAppDir app;
    // Each table holds a 'Z', stored as a NUL code unit once scrambled.
    const auto scrambled = [](const QString& plain) { return utf16File(Descramble(plain)); };
    app.write(QStringLiteral("data/py/py.txt"), scrambled(QStringLiteral(u"a ā á ǎ à Z")));
    app.write(QStringLiteral("data/py/ws.txt"), scrambled(QStringLiteral(u"我们 wǒmen Z")));
    app.write(QStringLiteral("data/py/hzjm.txt"), scrambled(QStringLiteral(u"中: middle\r\nZ")));
    // Folder and file name are in upper case, so the lookup of this table must ignore letter case.
    app.write(QStringLiteral("data/HSK/CS.TXT"), scrambled(QStringLiteral(u"HSK1 爱 Z")));
    app.write(QStringLiteral("data/xxnr/3500.txt"), utf16File(QStringLiteral(u"的一是Z;")));
    app.write(QStringLiteral("data/py/dzjm.txt"), scrambled(QStringLiteral(u"长 cháng zhǎng Z")));

    LoadContentStrings();
    // A reference into the shared tables that the call above filled.
    const ContentStrings& tables = contentStrings();
    EXPECT_EQ(tables.PinyinTable, QStringLiteral(u"a ā á ǎ à Z"));
    EXPECT_EQ(tables.WordTable, QStringLiteral(u"我们 wǒmen Z"));
    EXPECT_EQ(tables.CharacterNotes, QStringLiteral(u"中: middle\r\nZ"));
    EXPECT_EQ(tables.HskTable, QStringLiteral(u"HSK1 爱 Z"));
    EXPECT_EQ(tables.CommonCharacters, QStringLiteral(u"的一是Z;"));
    EXPECT_EQ(tables.CharacterReadings, QStringLiteral(u"长 cháng zhǎng Z"));
}

TEST(LoadContentStrings, MissingTablesAreEmpty)
{
    {
        // Every table is first loaded with non-empty text, so the second load must replace what
        // this one left in the shared tables.
        TempAppDir full;
        for (const char* table : {"data/py/py.txt", "data/py/ws.txt", "data/py/hzjm.txt", "data/hsk/cs.txt",
                                  "data/xxnr/3500.txt", "data/py/dzjm.txt"})
            full.write(QString::fromLatin1(table), utf16File(QStringLiteral("x")));
        LoadContentStrings();
        // Proves that the first load took effect; without it, the emptiness checks below would
        // pass trivially.
        ASSERT_FALSE(contentStrings().CommonCharacters.isEmpty());
    }
    TempAppDir empty;
    // ws.txt has no FF FE mark, so it reads as empty, and the other five tables are missing, which
    // also gives empty text.
    empty.write(QStringLiteral("data/py/ws.txt"), bytes("no mark"));
    LoadContentStrings();
    const ContentStrings& tables = contentStrings();
    for (const QString* table : {&tables.PinyinTable, &tables.WordTable, &tables.CharacterNotes, &tables.HskTable,
                                 &tables.CommonCharacters, &tables.CharacterReadings})
        EXPECT_TRUE(table->isEmpty()) << table->toStdString();
}

TEST(LoadContentStrings, OnFirstUseReadsAtTheFirstUseAndKeepsWhatItRead)
{
    TempAppDir app;
    app.write(QStringLiteral("data/xxnr/3500.txt"), utf16File(QStringLiteral("的")));
    // Nothing is read here: the file is rewritten before the first contentStrings() call, and that
    // call returns the new text, so the load happens at the first access.
    LoadContentStringsOnFirstUse();
    app.write(QStringLiteral("data/xxnr/3500.txt"), utf16File(QStringLiteral("一")));
    EXPECT_EQ(contentStrings().CommonCharacters, QStringLiteral("一"));
    app.write(QStringLiteral("data/xxnr/3500.txt"), utf16File(QStringLiteral("是")));
    // After that first access, changes to the file are not seen; the tables keep what was read.
    EXPECT_EQ(contentStrings().CommonCharacters, QStringLiteral("一"));
}
