/*
 * Tests the single-character page against small content tables installed in SetUp and restored in
 * TearDown. It steps with the Next and Previous buttons or calls their click handlers directly.
 * CharacterPosition() is a shared index into CommonCharacters, where each character is followed by
 * a newline, so characters sit at the odd positions 1, 3, 5 and so on; the tests read and set it
 * directly. They check the shown character, its pinyin and note fields, and when Previous and Next
 * are enabled. They also cover how automatic and random stepping end and how the bookmark kept in
 * the settings is saved and read back, including out-of-range and non-numeric values.
 */
#include "characters/single_characters_page.h"
#include "content/content_strings.h"
#include "settings/settings.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The readings and notes tables end each record with CRLF.
const QString CRLF = QStringLiteral("\r\n");

// Each character followed by one separator, as the list is stored.
QString characterList(const QString& characters)
{
    QString list;
    for (const QChar character : characters)
        list += character + QStringLiteral("\n");
    return list;
}

class SingleCharactersPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The tables are process-wide, so they are saved here and put back in TearDown, leaving
        // other tests the real content.
        saved = contentStrings();
        ContentStrings& tables = contentStrings();
        // 一 at 1, 二 at 3, 国 at 5 … 九, the 10th, at 19; 十 last at 21.
        tables.CommonCharacters = characterList(QStringLiteral("一二国三四五六七八九十"));
        tables.CharacterReadings = "一yī" + CRLF + "二èr" + CRLF + "九jiǔ" + CRLF;
        tables.CharacterNotes = "header" + CRLF + "二 二 2 独体 two [二十 十二]" + CRLF;
        // The word table writes tones as digits, while the pinyin table uses tone marks; both
        // separate entries with spaces, and 国 is stored with a script g in each.
        tables.WordTable = QStringLiteral("一yi1 二er4 国ɡuo2 九jiu3 ");
        tables.PinyinTable = QStringLiteral(" 一yī 二èr 国ɡuó 三sān 九jiǔ ");
        // The position is shared state that outlives a test, so every test starts from the first
        // character.
        CharacterPosition() = 1;
        // The page is built after the tables and position are set, so its first display uses them;
        // the parent widget deletes it when the fixture ends.
        page = new SingleCharactersPage(&parent);
    }
    void TearDown() override { contentStrings() = saved; }

    void stepTo(int position)
    {
        // Each step moves by 2, so an even target would be skipped over; the assertion then fails
        // instead of the test going on at the wrong place.
        while (CharacterPosition() < position)
            page->dzxx_next->click();
        ASSERT_EQ(CharacterPosition(), position);
    }

    TempAppDir folder;
    ContentStrings saved;
    QWidget parent;
    SingleCharactersPage* page = nullptr;
};

TEST_F(SingleCharactersPageTest, ShowsTheDesignedTextsThenTheSecondCharacterOnTheFirstStep)
{
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("一"));
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("yī"));
    EXPECT_EQ(page->xx_py->text(), QStringLiteral("yī"));
    // Before any step the fields hold their designed texts, which differ from what a record gives,
    // as the "two" after one step shows.
    EXPECT_EQ(page->xx_yy->text(), QStringLiteral("一 one"));
    EXPECT_FALSE(page->dzxx_pre->isEnabled());
    EXPECT_FALSE(page->Timer4->isActive());
    // The 2000 ms timer runs only once automatic stepping is chosen.
    EXPECT_EQ(page->Timer4->interval(), 2000);

    page->dzxx_next->click();
    EXPECT_EQ(CharacterPosition(), 3);
    EXPECT_TRUE(page->dzxx_pre->isEnabled());
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("二"));
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("èr"));
    EXPECT_EQ(page->xx_py->text(), QStringLiteral("èr"));
    EXPECT_EQ(page->xx_bs->text(), QStringLiteral("二"));
    EXPECT_EQ(page->xx_bh->text(), QStringLiteral("2"));
    EXPECT_EQ(page->xx_jg->text(), QStringLiteral("独体"));
    EXPECT_EQ(page->xx_yy->text(), QStringLiteral("two"));
    // The words field takes the text after the opening bracket and keeps the closing one.
    EXPECT_EQ(page->xx_zc->toPlainText(), QStringLiteral("二十 十二]"));

    // A character without a record in the tables shows empty fields.
    page->dzxx_next->click();
    page->dzxx_next->click();
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("三"));
    EXPECT_EQ(page->xx_bs->text(), QString());
    EXPECT_EQ(page->xx_yy->text(), QString());
    EXPECT_EQ(page->xx_zc->toPlainText(), QString());
}

// The meaning field is narrower than many meanings: its start shows, and
// the whole meaning is its tooltip.
TEST_F(SingleCharactersPageTest, ALongMeaningShowsItsStart)
{
    const QString meaning = QStringLiteral("(used in names); a modal particle of strong emphasis; two");
    contentStrings().CharacterNotes = "header" + CRLF + QStringLiteral("二 二 2 独体 ") + meaning + " [二十]" + CRLF;
    // The page is shown at a real size so that the meaning field has its actual width.
    page->resize(800, 600);
    page->show();
    page->dzxx_next->click();

    EXPECT_EQ(page->xx_yy->text(), meaning);
    // A cursor at 0 keeps the beginning of the meaning in view rather than its end.
    EXPECT_EQ(page->xx_yy->cursorPosition(), 0);
    EXPECT_EQ(page->xx_yy->toolTip(), meaning);
}

TEST_F(SingleCharactersPageTest, SteppingBackToTheFirstCharacterDisablesPrevious)
{
    // Previous is disabled only once position 1 is reached.
    stepTo(5);
    page->dzxx_pre->click();
    EXPECT_EQ(CharacterPosition(), 3);
    EXPECT_TRUE(page->dzxx_pre->isEnabled());
    page->dzxx_pre->click();
    EXPECT_EQ(CharacterPosition(), 1);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("一"));
    EXPECT_FALSE(page->dzxx_pre->isEnabled());
    EXPECT_TRUE(page->dzxx_next->isEnabled());
}

TEST_F(SingleCharactersPageTest, ScriptGIsPlainAfterNextAndAsStoredAfterPrevious)
{
    // 国 has no readings line, so its pinyin fills xx_py as well.
    stepTo(5);
    // After Next the pinyin shows a plain g, although the tables store the script g.
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("guó"));
    EXPECT_EQ(page->xx_py->text(), QStringLiteral("guó"));
    page->dzxx_next->click();
    // Reaching 国 again by Previous shows the stored script g in both pinyin fields.
    page->dzxx_pre->click();
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("国"));
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("ɡuó"));
    EXPECT_EQ(page->xx_py->text(), QStringLiteral("ɡuó"));
}

TEST_F(SingleCharactersPageTest, TheLastOfTheFullListDisablesNextAndEndsAutomaticStepping)
{
    QString characters;
    // 3500 characters put the last one at 2 × 3499 + 1 = 6999.
    for (int k = 0; k < 3500; ++k)
        characters += QChar(0x4E00 + k);
    contentStrings().CommonCharacters = characterList(characters);

    // Starting from the second-to-last character, one Next reaches the end.
    CharacterPosition() = 6997;
    page->dzxx_next->click();
    EXPECT_EQ(CharacterPosition(), 6999);
    EXPECT_EQ(page->lbl_hz->text(), QString(QChar(0x4E00 + 3499)));
    EXPECT_FALSE(page->dzxx_next->isEnabled());

    page->radio_dzxx4->click();
    EXPECT_TRUE(page->Timer4->isActive());
    // Calling the timer slot directly saves waiting 2 seconds; at the end the timer stops and the
    // order falls back to radio_dzxx3.
    page->Timer4Timer();
    EXPECT_EQ(CharacterPosition(), 6999);
    EXPECT_EQ(page->lbl_hz->text(), QString(QChar(0x4E00 + 3499)));
    EXPECT_FALSE(page->Timer4->isActive());
    EXPECT_TRUE(page->radio_dzxx3->isChecked());
}

TEST_F(SingleCharactersPageTest, ShortOrEmptyListsEndTheStepInsteadOfLooping)
{
    stepTo(21);
    // In the short list Next stays enabled on the last character and is disabled only once a step
    // finds nothing after it.
    EXPECT_TRUE(page->dzxx_next->isEnabled());
    page->dzxx_next->click();
    EXPECT_EQ(CharacterPosition(), 21);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("十"));
    EXPECT_FALSE(page->dzxx_next->isEnabled());

    for (QRadioButton* order : {page->radio_dzxx1, page->radio_dzxx2}) {
        // With an empty list, Next leaves the position at 1 in both the ordered and the random
        // mode.
        contentStrings().CommonCharacters.clear();
        CharacterPosition() = 1;
        order->click();
        page->dzxx_nextClick();
        EXPECT_EQ(CharacterPosition(), 1) << order->objectName().toStdString();
    }
}

TEST_F(SingleCharactersPageTest, RandomStepsLandOnCharactersOfTheList)
{
    page->radio_dzxx2->click();
    for (int step = 0; step < 20; ++step) {
        page->dzxx_nextClick();
        // An odd position no greater than 21 is always one of the eleven characters.
        EXPECT_EQ(CharacterPosition() % 2, 1);
        EXPECT_LE(CharacterPosition(), 21);
        page->dzxx_preClick();
        EXPECT_EQ(CharacterPosition() % 2, 1);
        EXPECT_LE(CharacterPosition(), 21);
    }
}

TEST_F(SingleCharactersPageTest, BookmarkKeepsTheCharacterShown)
{
    stepTo(19);
    page->button_dzxx1->click();
    // The bookmark stores the position less 2, so 19 is saved as "17".
    EXPECT_EQ(readSetting(Setting::CharacterBookmark, QString()), QStringLiteral("17"));

    page->dzxx_pre->click();
    page->dzxx_pre->click();
    // Opening adds the 2 back, returning to 九 at 19 although Previous had moved the page to 15.
    page->button_dzxx2->click();
    EXPECT_EQ(CharacterPosition(), 19);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("九"));
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("jiǔ"));
}

// Nothing saved, the page opened on the first character: Previous has
// nowhere to go, and even run by hand it stays on the first character.
TEST_F(SingleCharactersPageTest, OpeningWithoutABookmarkShowsTheFirstCharacterWithNoWayBack)
{
    // The fresh folder holds no bookmark, so opening goes to position 1.
    stepTo(7);
    page->button_dzxx2->click();
    EXPECT_EQ(CharacterPosition(), 1);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("一"));
    EXPECT_FALSE(page->dzxx_pre->isEnabled());

    // The handler is run even though its button is disabled, and it still stays on the first
    // character.
    page->dzxx_preClick();
    EXPECT_EQ(CharacterPosition(), 1);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("一"));
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("yī"));
}

// Any int may stand in option.ini; stepping on from the ends of the range
// must neither overflow nor leave the list.
TEST_F(SingleCharactersPageTest, BookmarksAtTheEndsOfTheIntRange)
{
    struct Case {
        const char* saved;
        int opened;
        int afterNext;
        int afterPrevious;
    };
    // Values whose position, the stored value plus 2, falls outside 1 to 21 open on the first
    // character; int max would overflow when 2 is added.
    const Case cases[] = {
        {"2147483647", 1, 3, 1},
        {"2147483646", 1, 3, 1},
        {"-2147483648", 1, 3, 1},
        {"-2147483647", 1, 3, 1},
        {"-3", 1, 3, 1},
        {"21", 1, 3, 1},
        // Inside the list: the stored value less 2 is what was shown.
        {"-1", 1, 3, 1},
        {"19", 21, 21, 19},
    };
    for (const Case& c : cases) {
        writeSetting(Setting::CharacterBookmark, QString::fromLatin1(c.saved));
        page->button_dzxx2->click();
        EXPECT_EQ(CharacterPosition(), c.opened) << c.saved;
        EXPECT_EQ(page->lbl_hz->text(), characterAt(contentStrings().CommonCharacters, c.opened)) << c.saved;
        page->dzxx_nextClick();
        EXPECT_EQ(CharacterPosition(), c.afterNext) << c.saved;
        page->dzxx_preClick();
        EXPECT_EQ(CharacterPosition(), c.afterPrevious) << c.saved;
        page->button_dzxx1->click();
        // After Previous the saved value is again the position less 2, for example "-1" for
        // position 1.
        EXPECT_EQ(readSetting(Setting::CharacterBookmark, QString()), QString::number(c.afterPrevious - 2)) << c.saved;
    }

    // Stepping back from anywhere before the list lands on its first character.
    CharacterPosition() = std::numeric_limits<int>::min() + 1;
    page->dzxx_preClick();
    EXPECT_EQ(CharacterPosition(), 1);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("一"));
}

TEST_F(SingleCharactersPageTest, ABookmarkThatIsNoNumberReportsAndChangesNothing)
{
    stepTo(7);
    writeSetting(Setting::CharacterBookmark, QStringLiteral("<b>abc</b>"));
    MessageBoxAnswerer answerer;
    page->button_dzxx2->click();
    ASSERT_EQ(answerer.shown().size(), 1);
    // The value is shown as plain text, so its tags appear as typed; position 7 and 三 stay.
    EXPECT_EQ(answerer.shown().front().text, QStringLiteral("'<b>abc</b>' is not a valid integer value"));
    EXPECT_EQ(answerer.shown().front().textFormat, Qt::PlainText) << "the value shows as written";
    EXPECT_EQ(answerer.shown().front().icon, QMessageBox::Critical);
    EXPECT_EQ(CharacterPosition(), 7);
    EXPECT_EQ(page->lbl_hz->text(), QStringLiteral("三"));
}

TEST_F(SingleCharactersPageTest, HiddenPinyinIsStillUpdated)
{
    // Hiding the pinyin label does not stop it from being updated, and xx_py stays visible
    // throughout.
    page->check_dzxx1->click();
    EXPECT_TRUE(page->lbl_py->isHidden());
    page->dzxx_next->click();
    EXPECT_EQ(page->lbl_py->text(), QStringLiteral("èr"));
    EXPECT_FALSE(page->xx_py->isHidden());
    page->check_dzxx1->click();
    EXPECT_FALSE(page->lbl_py->isHidden());
}

} // namespace
