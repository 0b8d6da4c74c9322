/*
 * Drives the reading corner page of a shown main window with Qt Test mouse clicks. The tests check
 * which section button is checked and red, which list is visible, and what the story memo kwyd and
 * the tongue-twister memo mem_rkl show. Each test gets a fresh temporary app folder with the tiny
 * pack installed before the window is built. Files written or removed later in a test are what the
 * page reads on its next clicks. Helpers report visible lists and red captions as object names, so
 * each expectation compares plain string lists.
 */
#include "app/main_window.h"
#include "characters/reading_corner_page.h"
#include "characters/reading_titles.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Three poems and the key after them; poem 2 is "静夜思".
const QString ThreePoems = QStringLiteral("001\n春晓\r\n处处闻啼鸟。\n002\n静夜思\r\n床前明月光。\n003\n相思\r\n红豆生南国。\n004");
// A joke's text needs the next bracketed key after it, so the closing "[2]" is what lets joke 1 be
// found.
const QString TwoJokes = QStringLiteral("[0]\r\n换靴子\r\n一高一低。\n[1]\r\n不公平\r\n作业一样。\n[2]");

class ReadingCornerPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The pack goes in before the window exists, so the first contents checked at start come
        // from it.
        folder.installTinyPack();
        window = std::make_unique<MainWindow>();
        window->FormCreate();
        window->resize(MainWindow::DesignedSize);
        window->show();
        // The page is found by type among the window's descendants, and the assertion stops the
        // test before a null page could be used.
        page = window->findChild<ReadingCornerPage*>();
        ASSERT_NE(page, nullptr);
    }

    void write(const QString& relativePath, const QString& text) const { folder.write(relativePath, text.toUtf8()); }
    // The poems and jokes files are written through this helper as UTF-16, the story and
    // tongue-twister files as UTF-8.
    void writeUtf16(const QString& relativePath, const QString& text) const { folder.write(relativePath, utf16File(text)); }
    // The result of QFile::remove is ignored, so removing a file that is already gone does
    // nothing.
    void remove(const QString& relativePath) const { QFile::remove(folder.path() + relativePath); }

    static void clickItem(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        // Scrolling first keeps the row on screen, so the centre of its visual rect lies inside
        // the viewport, which is the widget that receives item clicks.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // What a memo shows, its lines joined by LF.
    static QString shown(const QPlainTextEdit* memo) { return memo->toPlainText(); }
    // Memos show CRLF as a single line break, so expected text built from file contents is
    // normalised the same way; a lone LF is left as it is.
    static QString asShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

    QStringList visibleLists() const
    {
        QStringList visible;
        // isVisibleTo(page) judges visibility relative to the page, so the result does not depend
        // on whether the page's notebook tab is active.
        for (QListWidget* list : {page->TntListBox3, page->TntListBox6, page->TntListBox5}) {
            if (list->isVisibleTo(page))
                visible.append(list->objectName());
        }
        return visible;
    }

    // The captions in red, by button name.
    QStringList redCaptions() const
    {
        QStringList red;
        for (QPushButton* button : {page->button_kwyd1, page->button_kwyd2, page->button_kwyd3, page->button_kwyd4}) {
            const QColor colour = button->palette().color(QPalette::ButtonText);
            // Any colour other than red or black fails, naming the button, and is counted as
            // neither.
            EXPECT_TRUE(colour == QColor(Qt::red) || colour == QColor(Qt::black)) << button->objectName().toStdString();
            if (colour == QColor(Qt::red))
                red.append(button->objectName());
        }
        return red;
    }

    // Members are destroyed in reverse order, so the folder outlives the window that reads from
    // it.
    TempAppDir folder;
    std::unique_ptr<MainWindow> window;
    // The page belongs to the window; the fixture only keeps a pointer to it.
    ReadingCornerPage* page = nullptr;
};

TEST_F(ReadingCornerPageTest, StartsOnTheIdiomStoriesWithTheFirstStory)
{
    EXPECT_TRUE(page->button_kwyd1->isChecked());
    EXPECT_EQ(redCaptions(), QStringList({"button_kwyd1"}));
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox3"}));
    EXPECT_EQ(page->TntListBox3->item(0)->text(), QStringLiteral("百发百中"));
    EXPECT_EQ(page->TntListBox3->count(), idiomTitles().size());
    EXPECT_EQ(page->TntListBox5->item(1)->text(), QStringLiteral("不公平"));
    EXPECT_EQ(page->TntListBox6->count(), 320);
    EXPECT_TRUE(shown(page->kwyd).startsWith(QStringLiteral("百发百中\n\n")));
    EXPECT_FALSE(page->mem_rkl->isVisibleTo(page));
    // The tongue-twister memo is already filled with the built-in text while it is still hidden.
    EXPECT_EQ(shown(page->mem_rkl), asShown(builtInTongueTwisters()));
    EXPECT_TRUE(shown(page->mem_rkl).startsWith(QStringLiteral("【声母】")));
}

TEST_F(ReadingCornerPageTest, MemosAndListsFollowTheWindowSize)
{
    window->findChild<Notebook*>(QStringLiteral("Notebook1"))->setActivePage(QStringLiteral("kyyd"));
    // Each case pairs a window size with the size of the large memo at that size.
    const std::pair<QSize, QSize> cases[] = {{MainWindow::NormalSize, {550, 415}}, {MainWindow::DesignedSize, {766, 524}}};
    for (const auto& [windowSize, largeMemo] : cases) {
        window->resize(windowSize);
        EXPECT_EQ(page->mem_rkl->size(), largeMemo);
        // The story memo is always 380 pixels narrower than the window and as tall as the large
        // memo, and so is each of the three lists.
        EXPECT_EQ(page->kwyd->size(), QSize(windowSize.width() - 380, largeMemo.height()));
        for (QListWidget* list : {page->TntListBox3, page->TntListBox6, page->TntListBox5})
            EXPECT_EQ(list->height(), largeMemo.height());
    }
}

TEST_F(ReadingCornerPageTest, AnIdiomShowsItsStoryFile)
{
    // Row 2 reads data/cygs/2.txt, and the trailing CRLF does not show.
    write("data/cygs/2.txt", "守株待兔\n\n种田的人。\r\n");
    clickItem(page->TntListBox3, 2);
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("守株待兔\n\n种田的人。"));
}

TEST_F(ReadingCornerPageTest, AMissingStoryFileIsReportedAndTheStoryStays)
{
    // A first story is shown so that there is text for the failed read to leave in place.
    write("data/cygs/1.txt", "对牛弹琴\n\n弹琴。\n");
    clickItem(page->TntListBox3, 1);
    remove("data/cygs/5.txt");

    // Message boxes shown while the answerer exists are collected in shown(); exactly one is
    // expected, and it must name the file.
    MessageBoxAnswerer answerer;
    clickItem(page->TntListBox3, 5);
    ASSERT_EQ(answerer.shown().size(), 1);
    EXPECT_TRUE(answerer.shown()[0].text.contains(QStringLiteral("5.txt"))) << answerer.shown()[0].text.toStdString();
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("对牛弹琴\n\n弹琴。"));
}

TEST_F(ReadingCornerPageTest, ThePoemsFileIsReadWhenThePoemsAreChosen)
{
    writeUtf16("data/Poems/poems.txt", ThreePoems);
    QTest::mouseClick(page->button_kwyd2, Qt::LeftButton);
    EXPECT_TRUE(page->button_kwyd2->isChecked());
    EXPECT_EQ(redCaptions(), QStringList({"button_kwyd2"}));
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox6"}));
    // Choosing the section selects row 0 and shows its poem without the key, with the title's CRLF
    // shown as a line break.
    EXPECT_EQ(page->TntListBox6->currentRow(), 0);
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("春晓\n处处闻啼鸟。"));

    // The poems stay in memory until the section is chosen again.
    writeUtf16("data/Poems/poems.txt", QString(ThreePoems).replace(QStringLiteral("静夜思"), QStringLiteral("夜思")));
    // The file was rewritten, but row 1 still shows the old title until the section button rereads
    // the file.
    clickItem(page->TntListBox6, 1);
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("静夜思\n床前明月光。"));
    QTest::mouseClick(page->button_kwyd2, Qt::LeftButton);
    clickItem(page->TntListBox6, 1);
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("夜思\n床前明月光。"));

    // The last poem has no key after it; poem 5 is not in the file.
    clickItem(page->TntListBox6, 3);
    EXPECT_EQ(shown(page->kwyd), QString());
    // Row 2 fills the memo first, so the empty result for row 4 shows that the memo is really
    // cleared.
    clickItem(page->TntListBox6, 2);
    clickItem(page->TntListBox6, 4);
    EXPECT_EQ(shown(page->kwyd), QString());
}

TEST_F(ReadingCornerPageTest, JokesAfterTheTongueTwistersHideTheLargeMemo)
{
    writeUtf16("data/xiaohua/joke.txt", TwoJokes);
    QTest::mouseClick(page->button_kwyd4, Qt::LeftButton);
    // Tongue twisters are shown first so that choosing jokes has a visible large memo to hide.
    ASSERT_TRUE(page->mem_rkl->isVisibleTo(page));

    QTest::mouseClick(page->button_kwyd3, Qt::LeftButton);
    EXPECT_FALSE(page->mem_rkl->isVisibleTo(page));
    EXPECT_EQ(redCaptions(), QStringList({"button_kwyd3"}));
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox5"}));
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("换靴子\n一高一低。"));

    // The joke file is read on every click.
    writeUtf16("data/xiaohua/joke.txt", QString(TwoJokes).replace(QStringLiteral("一样"), QStringLiteral("一模一样")));
    // The edited text shows without choosing the section again.
    clickItem(page->TntListBox5, 1);
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("不公平\n作业一模一样。"));
    remove("data/xiaohua/joke.txt");
    // With the file gone, the memo is left empty.
    clickItem(page->TntListBox5, 0);
    EXPECT_EQ(shown(page->kwyd), QString());
}

TEST_F(ReadingCornerPageTest, TheTongueTwisterFileReplacesTheBuiltInText)
{
    // Without rkl.txt the built-in text is used.
    remove("data/cygs/rkl.txt");
    QTest::mouseClick(page->button_kwyd4, Qt::LeftButton);
    EXPECT_TRUE(page->mem_rkl->isVisibleTo(page));
    EXPECT_EQ(shown(page->mem_rkl), asShown(builtInTongueTwisters()));
    EXPECT_EQ(redCaptions(), QStringList({"button_kwyd4"}));
    EXPECT_TRUE(page->button_kwyd4->isChecked());
    // The list stays underneath.
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox3"}));

    write("data/cygs/rkl.txt", "【声母】\r\n八百标兵奔北坡。\n");
    // A second click rereads rkl.txt, and the trailing newline is dropped.
    QTest::mouseClick(page->button_kwyd4, Qt::LeftButton);
    EXPECT_EQ(shown(page->mem_rkl), QStringLiteral("【声母】\n八百标兵奔北坡。"));
}

TEST_F(ReadingCornerPageTest, EnteringFromTheMenuKeepsTheSectionAndText)
{
    writeUtf16("data/xiaohua/joke.txt", TwoJokes);
    QTest::mouseClick(page->button_kwyd3, Qt::LeftButton);
    clickItem(page->TntListBox5, 1);

    // Leaving through lbl_gj and coming back through Img_kyyd must not reset the section, the
    // selected row or the story text.
    QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("lbl_gj")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<Picture*>(QStringLiteral("Img_kyyd")), Qt::LeftButton);
    EXPECT_EQ(window->findChild<Notebook*>(QStringLiteral("Notebook1"))->activePage(), QStringLiteral("kyyd"));
    EXPECT_TRUE(page->button_kwyd3->isChecked());
    EXPECT_EQ(page->TntListBox5->currentRow(), 1);
    EXPECT_EQ(shown(page->kwyd), QStringLiteral("不公平\n作业一样。"));
}

} // namespace
