/*
 * Drives the exercises page inside a shown main window, as a user would, and checks what its
 * labels, speaker pictures, lists and kind buttons then show. Each test starts from a temporary
 * program folder with the tiny recording pack and no exercise files, writes the files it needs,
 * and finds widgets by object name. Speech pacing is replaced so that a click reads at once and
 * records the names of the recordings opened. A MessageBoxAnswerer in scope collects the message
 * boxes shown meanwhile.
 */
#include "app/main_window.h"
#include "content/app_dir.h"
#include "pinyin/speak_pinyin.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "pronunciation/exercise_files.h"
#include "pronunciation/exercises_page.h"
#include "shell/section_menu.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The exact text shown when an exercise file is missing.
const QString MissingFileMessage = QStringLiteral("文件不存在，建议你重新安装一次！");

// Five lines: pairs 0 and 1 complete, pair 2 begun. The tiny pack has the
// recordings of mā, ma, nǐ and hǎo.
const QByteArray FiveLines = QStringLiteral("妈妈mā ma\r\n马上mǎ shàng\r\n安全ān quán\r\n肮脏āng zāng\r\n你好nǐ hǎo\r\n").toUtf8();

class ExercisesPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.installTinyPack();
        // Each test writes the exercise files it needs.
        QDir(folder.path() + QStringLiteral("data/exercise")).removeRecursively();
        // The page is looked up only after FormCreate and show; if it is not found, the failed
        // ASSERT ends the test before its body runs.
        window = std::make_unique<MainWindow>();
        window->FormCreate();
        window->resize(MainWindow::DesignedSize);
        window->show();
        page = window->findChild<ExercisesPage*>();
        ASSERT_NE(page, nullptr);
        // Read without the pauses, noting each recording as it opens.
        page->setSpeakPacing({[] {}, [this](const QString& path) { opened.append(path.section(u'\\', -1)); }});
    }

    void write(const QString& relativePath, const QString& text) const { folder.write(relativePath, text.toUtf8()); }

    // Opens the menu's third level, then chooses its exercises entry.
    void enterPage() const
    {
        QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("lbl_gj")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<Picture*>(QStringLiteral("img_pylx")), Qt::LeftButton);
    }

    static void clickItem(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        // Scrolling first keeps the item's rectangle inside the viewport, where the click on its
        // centre lands.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    void clickSpeaker(const char* name)
    {
        // Cleared first so opened holds only the recordings of this click.
        opened.clear();
        QTest::mouseClick(speaker(name), Qt::LeftButton);
    }

    QWidget* speaker(const char* name) const { return page->findChild<Picture*>(QLatin1String(name)); }
    QLabel* pinyin(int slot) const { return page->findChild<QLabel*>(QStringLiteral("ExercisePinyin%1").arg(slot)); }
    QLabel* word(int slot) const { return page->findChild<QLabel*>(QStringLiteral("ExerciseWord%1").arg(slot)); }

    // The slots that show anything, as "slot:word|pinyin" joined by blanks.
    QString filledSlots() const
    {
        QStringList filled;
        // 28 is the number of slots the layout functions fill.
        for (int i = 0; i < 28; ++i) {
            if (!word(i)->text().isEmpty() || !pinyin(i)->text().isEmpty())
                filled.append(QStringLiteral("%1:%2|%3").arg(i).arg(word(i)->text(), pinyin(i)->text()));
        }
        return filled.join(u' ');
    }

    // The speakers shown, by name.
    QStringList shownSpeakers() const
    {
        QStringList shown;
        // Listed in speaker order, 0 to 13: speaker 2 is Image10 and speaker 13 is Image21, and
        // Image9 is none of them.
        for (const char* name : {"Image7", "Image8", "Image10", "Image11", "Image12", "Image13", "Image14",
                                 "Image15", "Image16", "Image17", "Image18", "Image19", "Image20", "Image21"}) {
            // isVisibleTo is judged against the page, so the answer holds whichever notebook page
            // is active.
            if (speaker(name)->isVisibleTo(page))
                shown.append(QLatin1String(name));
        }
        return shown;
    }

    QStringList visibleLists() const
    {
        QStringList visible;
        for (QListWidget* list : {page->TntListBox7, page->TntListBox9, page->TntListBox10}) {
            if (list->isVisibleTo(page))
                visible.append(list->objectName());
        }
        return visible;
    }

    // The chosen kind's button has a red caption and the others a black one.
    static QColor caption(QPushButton* button) { return button->palette().color(QPalette::ButtonText); }

    TempAppDir folder;
    std::unique_ptr<MainWindow> window;
    ExercisesPage* page = nullptr;
    QStringList opened;
};

TEST_F(ExercisesPageTest, StartsOnTheContrastKindWithNothingShown)
{
    EXPECT_TRUE(page->btn_lx1->isChecked());
    EXPECT_EQ(caption(page->btn_lx1), QColor(Qt::red));
    EXPECT_EQ(caption(page->btn_lx2), QColor(Qt::black));
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox7"}));
    EXPECT_EQ(page->TntListBox7->geometry(), QRect(12, 64, 93, 393));
    EXPECT_EQ(filledSlots(), QString());
    EXPECT_EQ(shownSpeakers(), QStringList());
    // Row 6, column 3, up to the rules' end; speaker 13 at the right of row 6.
    EXPECT_EQ(pinyin(27)->geometry(), QRect(470, 70 + 6 * 56, 90, 23));
    EXPECT_EQ(word(27)->geometry(), QRect(470, 93 + 6 * 56, 90, 21));
    EXPECT_EQ(speaker("Image21")->geometry().topLeft(), QPoint(340, 75 + 6 * 56));
}

TEST_F(ExercisesPageTest, EnteringThePageShowsTheFirstContrastExercise)
{
    write("data/exercise/an-an.txt", QString::fromUtf8(FiveLines));
    enterPage();

    EXPECT_EQ(window->findChild<Notebook*>(QStringLiteral("Notebook1"))->activePage(), QStringLiteral("pylx"));
    // The five lines of FiveLines fill slots 0 to 4, and their three pairs show the first three
    // speakers.
    EXPECT_EQ(filledSlots(), QStringLiteral("0:妈妈|mā ma 1:马上|mǎ shàng 2:安全|ān quán 3:肮脏|āng zāng 4:你好|nǐ hǎo"));
    EXPECT_EQ(shownSpeakers(), QStringList({"Image7", "Image8", "Image10"}));
    EXPECT_EQ(page->TntListBox7->currentRow(), 0);
    // Focus goes to the list, whose first row is chosen.
    EXPECT_EQ(window->focusWidget(), page->TntListBox7);
}

TEST_F(ExercisesPageTest, ASpeakerReadsItsPairsPinyin)
{
    write("data/exercise/an-an.txt", QString::fromUtf8(FiveLines));
    enterPage();

    clickSpeaker("Image7");
    // Speaker 0 reads "mā ma mǎ shàng"; each opened name is a syllable's letters and tone digit,
    // with 0 for the toneless ma.
    EXPECT_EQ(opened, QStringList({"ma1.mp3", "ma0.mp3", "ma3.mp3"}));
    // Speaker 2 has line 4 alone: its pinyin and a blank.
    clickSpeaker("Image10");
    EXPECT_EQ(opened, QStringList({"ni3.mp3", "hao3.mp3"}));
    // Nothing of the reading is left pending once the click returns.
    EXPECT_EQ(PendingPinyin(), QString());
}

TEST_F(ExercisesPageTest, EachPairListLoadsItsOwnFolder)
{
    write("data/exercise/l-n.txt", "谈判tán pàn\r\n一二abcdefghijklmnop\r\n");
    write("data/exercise/by/j-zh.txt", "机智jī zhì\r\n");

    // The row is found by name in the contrast list, not by a fixed number; the second line's
    // pinyin is cut to 15 letters.
    clickItem(page->TntListBox7, int(contrastExercises().indexOf("l-n")));
    EXPECT_EQ(filledSlots(), QStringLiteral("0:谈判|tán pàn 1:一二|abcdefghijklmno"));
    EXPECT_EQ(shownSpeakers(), QStringList({"Image7"}));

    // The discrimination list's first file is missing.
    {
        // Choosing the discrimination kind loads its first file, which no test writes, so the
        // message box is expected and answered here.
        MessageBoxAnswerer answerer;
        QTest::mouseClick(page->btn_lx2, Qt::LeftButton);
    }
    // Row 3 of the discrimination list is j-zh, read from the by folder.
    clickItem(page->TntListBox9, 3);
    EXPECT_EQ(page->TntListBox9->currentItem()->text(), QStringLiteral("j-zh"));
    EXPECT_EQ(filledSlots(), QStringLiteral("0:机智|jī zhì"));
}

TEST_F(ExercisesPageTest, ChoosingTheKindShowsItsListAndItsFirstExercise)
{
    write("data/exercise/dyz/dyz.txt",
          "2(mā)妈妈[mā ma]马上[mǎ shàng](má)麻[má]\r\n1(bèi)背后[bèi hòu](\r\n");

    QTest::mouseClick(page->btn_lx3, Qt::LeftButton);
    EXPECT_TRUE(page->btn_lx3->isChecked());
    EXPECT_FALSE(page->btn_lx1->isChecked());
    EXPECT_EQ(caption(page->btn_lx3), QColor(Qt::red));
    EXPECT_EQ(caption(page->btn_lx1), QColor(Qt::black));
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox10"}));
    EXPECT_EQ(page->TntListBox10->currentItem()->text(), QStringLiteral("阿"));
    // Two readings; the second has no "(" after it, so no words.
    EXPECT_EQ(filledSlots(), QStringLiteral("0:|mā 1:妈妈|mā ma 2:马上|mǎ shàng 8:|má"));
    EXPECT_EQ(shownSpeakers(), QStringList({"Image7", "Image12"}));

    // The first reading's speaker reads its words, stopping at the empty slots.
    clickSpeaker("Image7");
    // The words are those of pair 0 in FiveLines, so the same recordings open.
    EXPECT_EQ(opened, QStringList({"ma1.mp3", "ma0.mp3", "ma3.mp3"}));

    clickItem(page->TntListBox10, 1);
    EXPECT_EQ(filledSlots(), QStringLiteral("0:|bèi 1:背后|bèi hòu"));
    EXPECT_EQ(shownSpeakers(), QStringList({"Image7"}));
    // A character the file has no line for shows nothing.
    clickItem(page->TntListBox10, 5);
    EXPECT_EQ(filledSlots(), QString());
    EXPECT_EQ(shownSpeakers(), QStringList());
}

TEST_F(ExercisesPageTest, EnteringAfterAnotherKindShowsTheFirstContrastUnderThatKindsList)
{
    write("data/exercise/an-an.txt", QString::fromUtf8(FiveLines));
    write("data/exercise/by/an-ang.txt", "安昂ān áng\r\n");
    // The discrimination kind is chosen before the page is entered.
    QTest::mouseClick(page->btn_lx2, Qt::LeftButton);
    ASSERT_EQ(filledSlots(), QStringLiteral("0:安昂|ān áng"));

    // Entering loads the first contrast file again, yet the discrimination button stays checked
    // and its list stays shown.
    enterPage();
    EXPECT_EQ(filledSlots(), QStringLiteral("0:妈妈|mā ma 1:马上|mǎ shàng 2:安全|ān quán 3:肮脏|āng zāng 4:你好|nǐ hǎo"));
    EXPECT_TRUE(page->btn_lx2->isChecked());
    EXPECT_EQ(visibleLists(), QStringList({"TntListBox9"}));
}

TEST_F(ExercisesPageTest, AMissingFileIsReportedAndTheSlotsKeepTheirWords)
{
    {
        MessageBoxAnswerer answerer;
        // With no exercise file at all, entering reports one missing file, with the program's
        // display name as caption and only an Ok button.
        enterPage();
        ASSERT_EQ(answerer.shown().size(), 1);
        EXPECT_EQ(answerer.shown()[0].caption, QApplication::applicationDisplayName());
        EXPECT_EQ(answerer.shown()[0].text, MissingFileMessage);
        EXPECT_EQ(answerer.shown()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    EXPECT_EQ(filledSlots(), QString());

    write("data/exercise/an-an.txt", QString::fromUtf8(FiveLines));
    enterPage();
    const QString shown = filledSlots();
    // Each choice points at a file that was not written; each shows one message and leaves an-an's
    // five slots and three speakers in place.
    for (const auto& choose : std::initializer_list<std::function<void()>>{
             [&] { clickItem(page->TntListBox7, 1); },
             [&] { QTest::mouseClick(page->btn_lx2, Qt::LeftButton); },
             [&] { QTest::mouseClick(page->btn_lx3, Qt::LeftButton); }}) {
        MessageBoxAnswerer answerer;
        choose();
        ASSERT_EQ(answerer.shown().size(), 1);
        EXPECT_EQ(answerer.shown()[0].text, MissingFileMessage);
        EXPECT_EQ(filledSlots(), shown);
        EXPECT_EQ(shownSpeakers(), QStringList({"Image7", "Image8", "Image10"}));
    }
}

} // namespace
