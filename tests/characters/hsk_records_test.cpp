/*
 * Tests hskRecord, which picks record n out of the HSK table text, and hskStepInOrder, which moves
 * the word number one step and decides which buttons stay enabled. Generated records hold the
 * number and word, then part of speech, pinyin, English and note separated by slashes, each ending
 * in a backslash and CRLF.
 */
#include "characters/hsk_records.h"
#include "support/numbered_text.h"

#include <gtest/gtest.h>

namespace {

QString record(int n)
{
    return QString::number(n) + lettersOf(n) + QStringLiteral("/名 /xué xí/word %1/ n. )\\\r\n").arg(lettersOf(n));
}

QString tableOf(std::initializer_list<int> numbers)
{
    QString table;
    for (int n : numbers)
        table += record(n);
    return table;
}

} // namespace

TEST(HskRecords, ReadsEveryFieldAndBracketsTheNote)
{
    const HskRecord found = hskRecord(QStringLiteral("1学习/动、名 /xué xí/learn; study/ v. 、n. )\\\r\n"), 1);
    EXPECT_EQ(found.number, QStringLiteral("1"));
    EXPECT_EQ(found.word, QStringLiteral("学习"));
    // The note after the last slash, " v. 、n. )", is appended behind an opening bracket to the
    // part of speech "动、名 ".
    EXPECT_EQ(found.partOfSpeech, QStringLiteral("动、名 ( v. 、n. )"));
    EXPECT_EQ(found.pinyin, QStringLiteral("xué xí"));
    EXPECT_EQ(found.english, QStringLiteral("learn; study"));
}

TEST(HskRecords, FindsEachRecordAtItsOwnNumber)
{
    // With 1, 11, 112 and 1033 around it, a number matches only as a whole record number, never as
    // part of a longer one.
    const QString table = tableOf({1, 2, 11, 12, 13, 112, 1033});
    // 12 first occurs as its own record, though 1 comes before it and 112 after.
    for (int n : {1, 12, 13, 112, 1033}) {
        const HskRecord found = hskRecord(table, n);
        EXPECT_EQ(found.number, QString::number(n)) << n;
        EXPECT_EQ(found.word, lettersOf(n)) << n;
        EXPECT_EQ(found.english, QStringLiteral("word ") + lettersOf(n)) << n;
    }
}

TEST(HskRecords, GivesNothingForARecordTheTableLacks)
{
    struct Case {
        const char* why;
        QString table;
        int n;
    };
    // A record counts only if its number stands whole at the start of a record and its closing
    // backslash is there; otherwise every field comes back empty.
    const Case cases[] = {
        {"a number beyond the table", tableOf({1, 2, 3}), 4},
        {"a number only inside a longer one", tableOf({1, 2, 112}), 12},
        {"a number only at the start of a longer one", tableOf({1, 2, 120}), 12},
        {"no record 0", tableOf({1, 10}), 0},
        {"a negative number", tableOf({1, 2}), -1},
        {"its backslash missing before the next record",
         QStringLiteral("1a/名 /yī/one/ n. )\r\n2b/名 /èr/two/ n. )\\\r\n"), 1},
        {"its backslash missing at the end", record(1) + QStringLiteral("2c/名 /èr/two/ n. )"), 2},
        {"an empty table", QString(), 1},
    };
    for (const Case& c : cases) {
        const HskRecord found = hskRecord(c.table, c.n);
        EXPECT_TRUE(found.isEmpty()) << c.why;
        EXPECT_TRUE(found.word.isEmpty() && found.partOfSpeech.isEmpty() && found.pinyin.isEmpty()
                    && found.english.isEmpty())
            << c.why;
    }
    // The record after a broken one is still found whole.
    EXPECT_EQ(hskRecord(cases[5].table, 2).word, QStringLiteral("b"));
}

namespace {

TEST(HskStepping, InOrderStopsAtEitherEndAndClosesThatWay)
{
    struct Case {
        int number;
        bool forward;
        HskStep step;
    };
    // Each step gives the new number and whether back and forward stay enabled. The number never
    // moves past either end, and a number already past the end stays where it is. The button for
    // the way that was tried closes at that end.
    const Case cases[] = {
        {0, true, {1, true, true}},
        {1, true, {2, true, true}},
        {HskWordCount - 1, true, {HskWordCount, true, true}},
        {HskWordCount, true, {HskWordCount, true, false}},
        {HskWordCount + 5, true, {HskWordCount + 5, true, false}},
        {2, false, {1, true, true}},
        {1, false, {1, false, true}},
        // Back before the first step: the number stays 0 and shows nothing.
        {0, false, {0, false, true}},
        {HskWordCount, false, {HskWordCount - 1, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hskStepInOrder(c.number, c.forward), c.step) << c.number << (c.forward ? " forward" : " back");
}

} // namespace
