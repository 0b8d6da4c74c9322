/*
 * Checks convertedCodeUnit, which looks up one code unit in a pinyin table held as a single
 * string, and savedLinesBytes, which turns lines into the bytes a save writes.
 */
#include "characters/pinyin_conversion.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

struct UnitCase {
    const char* what;
    QString table;
    QChar unit;
    QString pinyinOnly;
    QString withCharacter;
};

// A record is a space, the unit, then its pinyin up to and including a space that must come within
// fourteen units of the unit, and the first match wins. Without a record the unit comes back as it
// is, and the second mode puts the unit before its pinyin. Spaces and carriage returns come back
// unchanged even when the table holds them; a line feed is looked up.
TEST(ConvertedCodeUnit, TakesThePinyinOfTheFirstRecordWithinFourteenUnits)
{
    const QString thirteen = QStringLiteral("abcdefghijklm");
    const UnitCase cases[] = {
        {"a record among records", " 一yī " + CRLF + " 中zhōng " + CRLF, u'中', "zhōng ", "中zhōng "},
        {"the first of several readings", " 行xíng " + CRLF + " 行háng ", u'行', "xíng ", "行xíng "},
        {"only after a space: elsewhere it is no record", "x中a 中zhōng ", u'中', "zhōng ", "中zhōng "},
        {"at the very start, no space before it", "中zhōng ", u'中', "中", "中"},
        {"script g as stored", " 国ɡuó ", u'国', "ɡuó ", "国ɡuó "},
        {"ending space is the fourteenth unit", " 长" + thirteen + " ", u'长', thirteen + " ", "长" + thirteen + " "},
        {"ending space beyond the fourteenth unit", " 长" + thirteen + "n ", u'长', "", "长"},
        {"record cut off at the table's end", " 中zhōng", u'中', "", "中"},
        {"not in the table", " 一yī ", u'二', "二", "二"},
        {"a Latin letter", " 一yī ", u'y', "y", "y"},
        {"a space, though the table holds one after a space", "  sp " + CRLF, u' ', " ", " "},
        {"a carriage return, though the table holds one after a space", " 一yī \rcr ", u'\r', "\r", "\r"},
        {"a line feed is looked up like any other unit", " \nlf ", u'\n', "lf ", "\nlf "},
    };
    for (const UnitCase& item : cases) {
        EXPECT_EQ(convertedCodeUnit(item.table, item.unit, ConversionMode::PinyinOnly), item.pinyinOnly) << item.what;
        EXPECT_EQ(convertedCodeUnit(item.table, item.unit, ConversionMode::CharacterAndPinyin), item.withCharacter)
            << item.what;
    }
}

TEST(ConvertedCodeUnit, EmptyTableLeavesEveryUnit)
{
    EXPECT_EQ(convertedCodeUnit(QString(), u'中', ConversionMode::PinyinOnly), QStringLiteral("中"));
}

TEST(SavedLinesBytes, EveryLineEndsInCrLfWithoutAMark)
{
    // Bytes are UTF-8 with no byte order mark; every line, empty or last, ends in CRLF, and no
    // lines give no bytes.
    EXPECT_EQ(savedLinesBytes({QStringLiteral("zhōng guó "), QString(), QStringLiteral("Hi")}),
              QByteArray("zh\xC5\x8Dng gu\xC3\xB3 \r\n\r\nHi\r\n"));
    EXPECT_EQ(savedLinesBytes({}), QByteArray());
}

} // namespace
