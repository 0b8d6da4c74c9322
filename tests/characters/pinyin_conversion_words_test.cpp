/*
 * Checks conversion that reads each character by the word it stands in: a list of words, counts
 * and syllables is read from bytes into ConversionWords, and convertedText or a TextConversion
 * cuts the text into listed words, taking their syllables and using the pinyin table for
 * everything else. Further tests check which word file lines are refused and reported by line
 * number, that bytes which are no text leave an empty list, and that conversionWords reads the
 * current app folder's list when first asked and again for another folder.
 */
#include "characters/pinyin_conversion.h"
#include "characters/pinyin_conversion_words.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The pinyin table gives each character its first record: the main reading,
// wrong in most of the words below.
const QString Table = " 银yín " + CRLF + " 行xíng " + CRLF + " 行háng " + CRLF + " 长zhǎng " + CRLF + " 城chéng " + CRLF
    + " 还huán " + CRLF + " 书shū " + CRLF + " 音yīn " + CRLF + " 乐lè " + CRLF + " 重zhòng " + CRLF + " 新xīn " + CRLF
    + " 觉jué " + CRLF + " 睡shuì " + CRLF + " 得dé " + CRLF + " 的de " + CRLF + " 确què " + CRLF + " 实shí " + CRLF
    + " 了liǎo " + CRLF + " 大dà " + CRLF + " 步bù " + CRLF;

QByteArray wordFile(const QStringList& lines)
{
    return (QStringLiteral("\xFEFF") + lines.join(CRLF) + CRLF).toUtf8();
}

// The words as the builder writes them, with counts that decide between
// cuts of equally many words.
const ConversionWords& words()
{
    // Read once and shared by every test here. 的 and 实 have no syllables, so their pinyin comes
    // from the table, and 了 has its own reading.
    static const ConversionWords list = ConversionWords::read(wordFile({
        conversionWordLine(QStringLiteral("银行"), 4000, {QStringLiteral("yín"), QStringLiteral("háng")}),
        conversionWordLine(QStringLiteral("步行"), 300, {QStringLiteral("bù"), QStringLiteral("xíng")}),
        conversionWordLine(QStringLiteral("长城"), 400, {QStringLiteral("cháng"), QStringLiteral("chéng")}),
        conversionWordLine(QStringLiteral("长大"), 900, {QStringLiteral("zhǎng"), QStringLiteral("dà")}),
        conversionWordLine(QStringLiteral("大城"), 5, {QStringLiteral("dà"), QStringLiteral("chéng")}),
        conversionWordLine(QStringLiteral("还书"), 10, {QStringLiteral("huán"), QStringLiteral("shū")}),
        conversionWordLine(QStringLiteral("音乐"), 3000, {QStringLiteral("yīn"), QStringLiteral("yuè")}),
        conversionWordLine(QStringLiteral("重新"), 2000, {QStringLiteral("chóng"), QStringLiteral("xīn")}),
        conversionWordLine(QStringLiteral("睡觉"), 2200, {QStringLiteral("shuì"), QStringLiteral("jiào")}),
        conversionWordLine(QStringLiteral("觉得"), 8000, {QStringLiteral("jué"), QStringLiteral("de")}),
        conversionWordLine(QStringLiteral("的确"), 300, {QStringLiteral("dí"), QStringLiteral("què")}),
        conversionWordLine(QStringLiteral("确实"), 1000, {QStringLiteral("què"), QStringLiteral("shí")}),
        conversionWordLine(QStringLiteral("的"), 900000, {}),
        conversionWordLine(QStringLiteral("实"), 500, {}),
        conversionWordLine(QStringLiteral("了"), 250000, {QStringLiteral("le")}),
    }));
    return list;
}

QString converted(const QString& text, ConversionMode mode = ConversionMode::PinyinOnly)
{
    return convertedText(Table, words(), text, mode);
}

TEST(WordConversion, ReadsEachCharacterByTheWordItStandsIn)
{
    struct Case {
        const char* what;
        QString text;
        QString pinyin;
    };
    const Case cases[] = {
        {"a word against the table's first record", "银行", "yín háng "},
        {"the same character in another word", "步行", "bù xíng "},
        {"长 in two words", "长城长大", "cháng chéng zhǎng dà "},
        {"还, 乐, 重", "还书音乐重新", "huán shū yīn yuè chóng xīn "},
        {"觉 in two words", "睡觉觉得", "shuì jiào jué de "},
        {"outside any word: the table's first record", "行", "xíng "},
        {"a single character with a reading of its own", "银行了", "yín háng le "},
        {"fewest words: 长城 and 大 beat 长, 大城", "长城大", "cháng chéng dà "},
        {"equally few: the more frequent pair wins (的 + 确实)", "的确实", "de què shí "},
        {"a line break splits a would-be word", "银\r\n行", "yín \r\nxíng "},
        {"punctuation splits a would-be word", "银，行", "yín ，xíng "},
        {"other text passes through", "Hi 银行!", "Hi yín háng !"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(converted(item.text), item.pinyin) << item.what;
}

TEST(WordConversion, KeepsCharactersBeforeTheirPinyinInTheSecondMode)
{
    EXPECT_EQ(converted(QStringLiteral("银行\r\n行"), ConversionMode::CharacterAndPinyin),
              QStringLiteral("银yín 行háng \r\n行xíng "));
}

TEST(WordConversion, WithoutWordsConvertsByCharactersAlone)
{
    const ConversionWords none;
    EXPECT_EQ(convertedText(Table, none, QStringLiteral("银行"), ConversionMode::PinyinOnly), QStringLiteral("yín xíng "));
}

TEST(WordConversion, ReadsTheTextAnewForEveryUnit)
{
    // The page passes its memo's current text each time: a stretch edited
    // meanwhile is cut again.
    TextConversion conversion(Table, words());
    // convertedUnit takes the whole current text and an index and cuts the words anew each call:
    // index 1 reads háng in 银行 but xíng in 步行.
    EXPECT_EQ(conversion.convertedUnit(QStringLiteral("银行"), 1, ConversionMode::PinyinOnly), QStringLiteral("háng "));
    EXPECT_EQ(conversion.convertedUnit(QStringLiteral("步行"), 1, ConversionMode::PinyinOnly), QStringLiteral("xíng "));
    EXPECT_EQ(conversion.convertedUnit(QStringLiteral("行"), 0, ConversionMode::PinyinOnly), QStringLiteral("xíng "));
}

TEST(ConversionWordsFile, LeavesOutBrokenLinesByNumberAndKeepsTheRest)
{
    struct Case {
        QString line;
        bool kept;
    };
    const Case cases[] = {
        {QStringLiteral("银行\t12\tyín háng"), true},
        {QStringLiteral("了\t5\tle"), true},
        {QStringLiteral("的\t7\t"), true},
        {QStringLiteral("步行\t12"), false},                 // two fields
        {QStringLiteral("步行\t1\t2\tbù xíng"), false},      // four fields
        {QStringLiteral("步行\tmany\tbù xíng"), false},      // count not a number
        {QStringLiteral("步行\t-3\tbù xíng"), false},        // negative count
        {QStringLiteral("步行\t1\tbù"), false},              // a syllable short
        {QStringLiteral("步行\t1\tbù  xíng"), false},        // an empty syllable
        {QStringLiteral("步行\t1\tbù 行"), false},           // not pinyin
        {QStringLiteral("步行\t1\tbù xyzzyqq"), false},      // too long for a syllable
        {QStringLiteral("ab\t1\t"), false},                  // not Chinese
        {QStringLiteral("\t1\t"), false},                    // no word
        {QStringLiteral("银行\t3\tyín háng"), false},        // listed twice
    };
    QStringList lines;
    for (const Case& item : cases)
        lines.append(item.line);
    const ConversionWords list = ConversionWords::read(wordFile(lines));
    QList<int> expected;
    for (int k = 0; k < int(std::size(cases)); ++k)
        if (!cases[k].kept)
            expected.append(k + 1);
    QList<int> reported;
    for (const ConversionWords::Problem& problem : list.problems()) {
        reported.append(problem.line);
        EXPECT_FALSE(problem.reason.isEmpty());
    }
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.syllables(u"银行"), QStringList({QStringLiteral("yín"), QStringLiteral("háng")}));
    EXPECT_EQ(list.syllables(u"的"), QStringList());
}

TEST(ConversionWordsFile, SurvivesBytesThatAreNoText)
{
    const ConversionWords list = ConversionWords::read(QByteArray("\xFF\xFE\x00\xD8\t\t\x80\x81\n\n\r\t9\xE9\x93", 15));
    // Nothing usable is read, and conversion falls back to the table.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(convertedText(Table, list, QStringLiteral("银行"), ConversionMode::PinyinOnly), QStringLiteral("yín xíng "));
}

TEST(ConversionWordsFile, IsReadWhenFirstAskedForAndAgainForAnotherFolder)
{
    {
        const TempAppDir folder;
        // A folder without words.txt gives an empty list.
        EXPECT_TRUE(conversionWords().isEmpty()) << "no word list: characters alone";
    }
    const TempAppDir folder;
    folder.write(QStringLiteral("data/py/words.txt"), wordFile({QStringLiteral("银行\t1\tyín háng")}));
    // A new app folder makes conversionWords read that folder's file instead of keeping the
    // earlier empty list.
    EXPECT_EQ(conversionWords().syllables(u"银行"), QStringList({QStringLiteral("yín"), QStringLiteral("háng")}));
}

} // namespace
