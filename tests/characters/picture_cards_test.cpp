/*
 * Checks the card helpers: how cardFields splits a card line into a Chinese name, an English name
 * and pinyin within a reach of code units, how list and picture paths are built from the app
 * folder, which category names checkCategoryName refuses and the message it throws, and how strip
 * paging moves the first card. Tests that set the app folder reset it to empty at their end, so
 * later tests do not inherit it.
 */
#include "characters/picture_cards.h"
#include "content/app_dir.h"
#include "platform/errors/app_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(CardFields, SplitsNameEnglishAndPinyinWithinTheirReach)
{
    struct Case {
        const char* why;
        QString line;
        qsizetype reach;
        CardFields expected;
    };
    // The reach counts code units from just after the first comma. With WholeRest only the pinyin
    // is cut, at 20 units: "bō luó " is 7 units, so two of them plus "bō luó" make exactly 20.
    // With CardButtonReach, "Kiwi fruit" (10), its comma (1) and " also Chinese goose" (19) fill
    // the 30 units, and without a second comma inside them the English name itself is cut at unit
    // 30.
    const Case cases[] = {
        {"a whole line", QStringLiteral("苹果,Apple,píng guǒ "), WholeRest,
         {QStringLiteral("苹果"), QStringLiteral("Apple"), QStringLiteral("píng guǒ ")}},
        {"pinyin cut after 20 code units", QStringLiteral("菠萝,Pineapple,bō luó bō luó bō luó bō luó"), WholeRest,
         {QStringLiteral("菠萝"), QStringLiteral("Pineapple"), QStringLiteral("bō luó bō luó bō luó")}},
        {"a later comma belongs to the pinyin", QStringLiteral("a,b,c,d"), WholeRest,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c,d")}},
        // The card buttons see 30 code units after the first comma: here the
        // English name takes 25 of them and the pinyin gets what is left.
        {"button reach cuts the pinyin", QStringLiteral("西红柿,Tomato of the garden well,xī hóng shì"),
         CardButtonReach, {QStringLiteral("西红柿"), QStringLiteral("Tomato of the garden well"), QStringLiteral("xī h")}},
        {"button reach ends before the second comma",
         QStringLiteral("猕猴桃,Kiwi fruit, also Chinese gooseberry,mí hóu táo"), CardButtonReach,
         {QStringLiteral("猕猴桃"), QStringLiteral("Kiwi fruit"), QStringLiteral(" also Chinese goose")}},
        {"whole rest past the reach", QStringLiteral("猕猴桃,Kiwi fruit and Chinese gooseberry,mí hóu táo"), WholeRest,
         {QStringLiteral("猕猴桃"), QStringLiteral("Kiwi fruit and Chinese gooseberry"), QStringLiteral("mí hóu táo")}},
        {"no second comma within reach", QStringLiteral("猕猴桃,Kiwi fruit and Chinese gooseberry,mí hóu táo"),
         CardButtonReach, {QStringLiteral("猕猴桃"), QStringLiteral("Kiwi fruit and Chinese goosebe"), QString()}},
        {"one comma", QStringLiteral("梨,Pear"), WholeRest, {QStringLiteral("梨"), QStringLiteral("Pear"), QString()}},
        {"no comma", QStringLiteral("梨"), WholeRest, {QStringLiteral("梨"), QString(), QString()}},
        {"empty line", QString(), CardButtonReach, {}},
        {"empty fields", QStringLiteral(",,"), WholeRest, {}},
    };
    for (const Case& c : cases) {
        const CardFields found = cardFields(c.line, c.reach);
        EXPECT_EQ(found.chinese, c.expected.chinese) << c.why;
        EXPECT_EQ(found.english, c.expected.english) << c.why;
        EXPECT_EQ(found.pinyin, c.expected.pinyin) << c.why;
    }
}

TEST(CardFiles, AreNamedAfterTheirCategoryInItsFolder)
{
    setAppDir(QStringLiteral("/course/"));
    // The parts after the app folder are joined with backslashes, so the result mixes separators;
    // the picture number follows a hyphen in decimal.
    EXPECT_EQ(cardListPath(QStringLiteral("fruit")), QStringLiteral("/course/data\\picture\\fruit\\fruit-list.txt"));
    EXPECT_EQ(cardPicturePath(QStringLiteral("fruit"), 12), QStringLiteral("/course/data\\picture\\fruit\\fruit-12.jpg"));
    setAppDir(QString());
}

// Names that would lead out of the picture folder, on either platform.
TEST(CategoryNames, ThatLeadElsewhereNameTheListAndLine)
{
    setAppDir(QStringLiteral("/course/"));
    // Dots inside a name, spaces, Chinese and even an empty name are accepted.
    for (const char* name : {"fruit", "fruit.old", "家 具", ""})
        EXPECT_NO_THROW(checkCategoryName(QString::fromUtf8(name), 1)) << name;

    // Parent references, either separator, roots, network shares, drive prefixes and names ending
    // in two dots are refused, while fruit.old passes.
    for (const char* name : {"..", "..\\fruit", "../fruit", "fruit/..", "a/b", "a\\b", "/etc", "\\\\server\\share",
                             "C:", "c:fruit", "fruit..", "..."}) {
        try {
            checkCategoryName(QString::fromUtf8(name), 7);
            ADD_FAILURE() << name << " is accepted";
        } catch (const AppError& error) {
            // The message quotes card_list.txt under the app folder with forward slashes, unlike
            // cardListPath, then the line number passed in and the name as written.
            EXPECT_EQ(error.message(),
                      QStringLiteral("\"/course/data/picture/card_list.txt\", line 7: the category \"%1\" is not a folder name.")
                          .arg(QString::fromUtf8(name)));
        }
    }
    setAppDir(QString());
}

namespace {

TEST(CardStrip, TurnsAWholeStripAndNeverBeforeTheFirstCard)
{
    struct Case {
        int first;
        int next;
        int previous;
        bool stripBefore;
        int lastThumbnailCard;
    };
    // These cases expect eight-card strips: nextStripFirst adds 8, cardOnThumbnail counts
    // thumbnails from 1, so the last thumbnail shows first + 7, and previousStripFirst steps back
    // 8 but never below card 1, so 5 gives 1 while hasStripBefore(5) is still true.
    const Case cases[] = {
        {1, 9, 1, false, 8},
        {9, 17, 1, true, 16},
        {17, 25, 9, true, 24},
        // A strip that does not start on a strip boundary still stops at card 1.
        {5, 13, 1, true, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextStripFirst(c.first), c.next) << c.first;
        EXPECT_EQ(previousStripFirst(c.first), c.previous) << c.first;
        EXPECT_EQ(hasStripBefore(c.first), c.stripBefore) << c.first;
        EXPECT_EQ(cardOnThumbnail(c.first, 1), c.first) << c.first;
        EXPECT_EQ(cardOnThumbnail(c.first, CardStripLength), c.lastThumbnailCard) << c.first;
    }
}

} // namespace
