/*
 * Tests the text-table lookups for characters. Readings, notes split into fields, recording stems
 * and tone pinyin are each found at the first occurrence of the character in a table string. Other
 * tests cover stepping, indexing and random drawing over a space-separated character list at odd
 * one-based positions, plus two text clean-ups. Each table-driven case labels its failures with
 * its description.
 */
#include "characters/character_records.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

const QString CRLF = QStringLiteral("\r\n");

struct ReadingsCase {
    const char* what;
    QString table;
    QString character;
    QString readings;
};

TEST(CharacterReadings, LookAtThirtyUnitsAfterTheFirstOccurrence)
{
    const QString twentyEight(28, QLatin1Char('a'));
    const QString twentyNine(29, QLatin1Char('a'));
    // Readings run from just after the character to a CRLF that must end within 30 units. With 28
    // letters the CRLF ends at unit 30 and is accepted; with 29 it ends at 31 and the lookup gives
    // nothing. In the first-occurrence case, the 一 found first is followed at once by the line
    // break, so the result is empty.
    const ReadingsCase cases[] = {
        {"a line of its own", "一yī" + CRLF + "二èr" + CRLF, "二", "èr"},
        {"several readings", "好hǎo hào" + CRLF, "好", "hǎo hào"},
        {"the first occurrence wins, even inside another line", "二èr 一" + CRLF + "一yī" + CRLF, "一", ""},
        {"line break ends at the thirtieth unit", "字" + twentyEight + CRLF, "字", twentyEight},
        {"line break reaches the thirty-first unit", "字" + twentyNine + CRLF, "字", ""},
        {"no line break at all", "字zì", "字", ""},
        {"character absent", "一yī" + CRLF, "三", ""},
        {"no character", "一yī" + CRLF, "", ""},
    };
    for (const ReadingsCase& item : cases)
        EXPECT_EQ(characterReadings(item.table, item.character), item.readings) << item.what;
}

TEST(CharacterNotes, SplitTheRecordIntoItsFields)
{
    // After the character come space-separated fields: radical, strokes, structure, then the
    // meaning up to " [", then the compounds up to the line break, with the closing bracket kept.
    // The header line keeps 人 off the first line, where a record is never found.
    const QString table = "header" + CRLF + "人 人 2 独体 person; people [人民 人口]" + CRLF + "口 口 3 独体 mouth [人口" + CRLF;
    const CharacterNote person = characterNote(table, QStringLiteral("人"));
    EXPECT_EQ(person.radical, QStringLiteral("人"));
    EXPECT_EQ(person.strokes, QStringLiteral("2"));
    EXPECT_EQ(person.structure, QStringLiteral("独体"));
    EXPECT_EQ(person.meaning, QStringLiteral("person; people"));
    EXPECT_EQ(person.compounds, QStringLiteral("人民 人口]"));
    // Found only at the start of a line, never inside another record.
    EXPECT_EQ(characterNote(table, QStringLiteral("口")).compounds, QStringLiteral("人口"));
}

TEST(CharacterNotes, UnusualRecords)
{
    const QString longMeaning(200, QLatin1Char('m'));
    struct Case {
        const char* what;
        QString table;
        QString meaning;
        QString compounds;
    };
    // With no bracket on its own line, everything after the structure becomes compounds and the
    // meaning stays empty. A line break beyond the window empties the compounds but keeps the
    // meaning.
    const Case cases[] = {
        {"record on the very first line is never found", "字 子 6 上下 word [字母]" + CRLF, "", ""},
        {"record without a bracket", CRLF + "字 子 6 上下 word letter" + CRLF, "", "word letter"},
        {"bracket only on a later line", CRLF + "字 子 6 上下 word" + CRLF + "丁 [x]" + CRLF, "", "word"},
        {"line ends beyond the 200 units", CRLF + "字 子 6 上下 w [" + longMeaning + CRLF, "w", ""},
        {"bracket right after the structure", CRLF + "字 子 6 上下 [字母]" + CRLF, "", "字母]"},
    };
    for (const Case& item : cases) {
        const CharacterNote note = characterNote(item.table, QStringLiteral("字"));
        EXPECT_EQ(note.meaning, item.meaning) << item.what;
        EXPECT_EQ(note.compounds, item.compounds) << item.what;
    }
    // A character without a record gives an empty note in every field.
    const CharacterNote missing = characterNote(CRLF + "字 子 6 上下 w [x]" + CRLF, QStringLiteral("丁"));
    EXPECT_TRUE(missing.radical.isEmpty() && missing.strokes.isEmpty() && missing.structure.isEmpty()
                && missing.meaning.isEmpty() && missing.compounds.isEmpty());
}

TEST(CharacterNotes, LineBreakMustLieWithinTheWindow)
{
    // From the radical on, "子 6 上下 w [" is 10 units; the compounds' line
    // break then ends exactly at the 200th unit, or one unit past it.
    const QString head = CRLF + QStringLiteral("字 子 6 上下 w [");
    const QString fits(200 - 10 - 2, QLatin1Char('c'));
    EXPECT_EQ(characterNote(head + fits + CRLF, QStringLiteral("字")).compounds, fits);
    EXPECT_EQ(characterNote(head + fits + QLatin1Char('c') + CRLF, QStringLiteral("字")).compounds, QString());
}

TEST(WordAndPinyinTables, TextAfterTheFirstOccurrenceUpToTheNextSpace)
{
    // A stem runs from just after the character to the next space, so 一yi1 alone, with no space
    // after it, gives nothing.
    const QString words = QStringLiteral("一yi1 个ge4 国guo2 ");
    EXPECT_EQ(recordingStem(words, QStringLiteral("个")), QStringLiteral("ge4"));
    EXPECT_EQ(recordingStem(words, QStringLiteral("人")), QString());
    EXPECT_EQ(recordingStem(QStringLiteral("一yi1"), QStringLiteral("一")), QString());

    const QString pinyin = QStringLiteral(" 一yī \r\n 个ɡè 二èr ");
    EXPECT_EQ(tonePinyin(pinyin, QStringLiteral("个")), QStringLiteral("ɡè"));
    EXPECT_EQ(tonePinyin(pinyin, QStringLiteral("二")), QStringLiteral("èr"));
    // Where 二 has two entries, the first one wins.
    EXPECT_EQ(tonePinyin(QStringLiteral(" 二èr  二ér "), QStringLiteral("二")), QStringLiteral("èr"));
}

TEST(CharacterList, SteppingBackNeverPassesTheFirstCharacter)
{
    struct Case {
        int position;
        int previous;
        bool wayBackBefore;
    };
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    // Positions step back by 2 but never below 1. The cases expect a way back at 3 and above and
    // none at 2 and below, including 0, negatives and the lowest int. The highest int steps to
    // itself minus 2 without overflowing.
    const Case cases[] = {
        {7, 5, true},      {3, 1, true},  {1, 1, false}, {2, 1, false}, {0, 1, false}, {-1, 1, false},
        {Lowest, 1, false}, {Highest, Highest - 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previousCharacterPosition(c.position), c.previous) << c.position;
        EXPECT_EQ(hasCharacterBefore(c.position), c.wayBackBefore) << c.position;
    }
}

TEST(CharacterList, CharacterAtOneBasedPosition)
{
    // In "一 二 三 " the characters sit at odd positions 1, 3 and 5 and spaces at the even ones.
    // Position 6 is the trailing space; 7, 0, -1 and an empty list give nothing.
    const QString list = QStringLiteral("一 二 三 ");
    EXPECT_EQ(characterAt(list, 1), QStringLiteral("一"));
    EXPECT_EQ(characterAt(list, 5), QStringLiteral("三"));
    EXPECT_EQ(characterAt(list, 6), QStringLiteral(" "));
    EXPECT_EQ(characterAt(list, 7), QString());
    EXPECT_EQ(characterAt(list, 0), QString());
    EXPECT_EQ(characterAt(list, -1), QString());
    EXPECT_EQ(characterAt(QString(), 1), QString());
}

TEST(CharacterText, ScriptGAndTrimming)
{
    // ɡ here is the script g letter, replaced by plain g. Trimming removes control characters such
    // as \x01 as well as whitespace.
    EXPECT_EQ(withPlainG(QStringLiteral("ɡuó ɡe")), QStringLiteral("guó ge"));
    EXPECT_EQ(trimmedOfControls(QStringLiteral("\r\n ge4\t ")), QStringLiteral("ge4"));
    EXPECT_EQ(trimmedOfControls(QStringLiteral(" \x01 ")), QString());
}

TEST(RandomPosition, OddPositionsOfTheFirstCharactersOnly)
{
    std::set<int> seen;
    for (int draw = 0; draw < 500; ++draw) {
        // For a list of 7000 units every draw must be odd and between 1 and 6997; the set check
        // only shows the draws are not all the same.
        const int position = randomCharacterPosition(7000);
        EXPECT_EQ(position % 2, 1);
        EXPECT_GE(position, 1);
        EXPECT_LE(position, 6997);
        seen.insert(position);
    }
    EXPECT_GT(seen.size(), 1u);
    // A short list never gives a position past its end; an empty one none.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_LE(randomCharacterPosition(6), 5);
    EXPECT_EQ(randomCharacterPosition(1), 1);
    EXPECT_EQ(randomCharacterPosition(0), 0);
}

} // namespace
