/*
 * Builds the real main window over a small sound pack in a throw-away program folder, then drives
 * the pronunciation pages the way a learner does: clicking grid cells, example labels and list
 * items, and reading back labels, memos, the lesson button and the recording path the page
 * prepared. The recording path and the pending pinyin are process-wide values, so each test clears
 * the part it checks before acting. Stream counts come from probing the sound library's handle
 * numbers around an action, which tells whether start-up or a menu choice opens a model recording
 * more than once.
 */
#include "app/main_window.h"
#include "audio/sound_channel.h"
#include "audio/streams.h"
#include "pinyin/speak_pinyin.h"
#include "shell/section_menu.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/string_grid.h"
#include "support/sound_files.h"
#include "support/temp_app_dir.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PronunciationPagesTest : public testing::Test {
protected:
    // The pack must be in place before FormCreate runs, because start-up already prepares the
    // first initial's recording (bo1.mp3, as the start-up test checks).
    void SetUp() override
    {
        // As at program start: no model recording yet.
        ModelPath().clear();
        folder.installTinyPack();
        window = std::make_unique<MainWindow>();
        window->FormCreate();
    }

    // Finds a control by its object name anywhere under the window; the result is nullptr when no
    // child has that name and type, and the callers use it directly.
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    // Clicks the grid's cell of an item, the way a learner does.
    void clickCell(const char* grid, int column, int row) const
    {
        auto* table = control<StringGrid>(grid);
        // The cell rectangle is in viewport coordinates, so the click goes to the viewport; the
        // arguments come column first but the model index takes row first.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString memoFirstLine(const char* memo) const
    {
        // The first line of a memo, which these pages fill with the section key; a memo without a
        // line break gives its whole text.
        return control<QPlainTextEdit>(memo)->toPlainText().section(QLatin1Char('\n'), 0, 0);
    }
    // The word and pinyin labels of the example rows, in creation order.
    QList<QLabel*> exampleLabels(const char* area) const
    {
        // findChildren searches the content widget recursively; each example adds a word label and
        // a pinyin label, so 8 examples give 16 labels.
        return control<QScrollArea>(area)->widget()->findChildren<QLabel*>();
    }
    // The part after the last backslash, e.g. "bo1.mp3"; a path without a backslash comes back
    // whole.
    static QString fileOf(const QString& path) { return path.section(QLatin1Char('\\'), -1); }

    // Declared before the window, so the window is destroyed first and never outlives the folder
    // its recordings sit in.
    TempAppDir folder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PronunciationPagesTest, InitialsPageStartsOnBWithItsModelPreparedButSilent)
{
    EXPECT_EQ(control<QLabel>("TntLabel4")->text(), QStringLiteral("b"));
    EXPECT_EQ(control<QLabel>("TntLabel5")->text(), QStringLiteral("波"));
    EXPECT_EQ(memoFirstLine("TntMemo2"), QStringLiteral("b"));
    EXPECT_EQ(exampleLabels("scrbox_shenmulizi").size(), 16);
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("bo1.mp3"));
    EXPECT_FALSE(CurrentSound().isPlaying());
    EXPECT_FALSE(control<Picture>("TntImage12")->picture().isNull());
}

TEST_F(PronunciationPagesTest, InitialsFindTheirOwnSectionsAndEmptyCellsDoNothing)
{
    clickCell("TntStringGrid1", 0, 14); // zh
    EXPECT_EQ(memoFirstLine("TntMemo2"), QStringLiteral("zh"));
    EXPECT_EQ(control<QPushButton>("TntBtnWeb")->text(), QStringLiteral("View Lesson About - zh"));
    clickCell("TntStringGrid1", 1, 3); // z
    EXPECT_EQ(memoFirstLine("TntMemo2"), QStringLiteral("z"));
    EXPECT_EQ(control<QLabel>("TntLabel5")->text(), QStringLiteral("资"));

    clickCell("TntStringGrid1", 1, 10);
    EXPECT_EQ(memoFirstLine("TntMemo2"), QStringLiteral("z"));
}

TEST_F(PronunciationPagesTest, ReselectingRebuildsTheExamplesAndPlaysTheModel)
{
    // The second click reselects the same cell: the examples must be rebuilt to 16 labels, not
    // added to, and this time the model plays. Labels 4 and 5 are the third example's word and its
    // pinyin, shown with the underscore as a space.
    clickCell("TntStringGrid1", 0, 0);
    clickCell("TntStringGrid1", 0, 0);
    const QList<QLabel*> labels = exampleLabels("scrbox_shenmulizi");
    ASSERT_EQ(labels.size(), 16);
    EXPECT_EQ(labels[4]->text(), QStringLiteral("宝贝"));
    EXPECT_EQ(labels[5]->text(), QStringLiteral("bǎo bèi"));
    EXPECT_TRUE(CurrentSound().isPlaying());
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("bo1.mp3"));
}

TEST_F(PronunciationPagesTest, AnExampleReadsItsOwnPinyin)
{
    // The tiny pack has no recording of these syllables: the reading stops
    // at the first one and leaves the rest of the clicked example pending.
    PendingPinyin().clear();
    QTest::mouseClick(exampleLabels("scrbox_shenmulizi")[4], Qt::LeftButton);
    EXPECT_EQ(PendingPinyin(), QStringLiteral("bèi "));
}

TEST_F(PronunciationPagesTest, FinalsLayOutTheirExamplesAndLessonButton)
{
    // Each case: the grid cell, the memo's expected first line, the number of examples, and
    // whether the lesson button is enabled; two labels per example.
    struct Case {
        int column;
        int row;
        const char* firstLine;
        int examples;
        bool lesson;
    };
    const Case cases[] = {
        {1, 10, "iang", 6, false}, // ian has no section of its own
        {1, 12, "uai", 2, false},  {2, 5, "ueng", 1, false}, {2, 3, "iong", 4, false},
        {0, 14, "ie", 6, true},    {0, 13, "ia", 5, false},  {1, 1, "ua", 6, false},
    };
    for (const Case& c : cases) {
        clickCell("TntStringGrid2", c.column, c.row);
        EXPECT_EQ(memoFirstLine("memo_ym"), QLatin1String(c.firstLine)) << c.firstLine;
        EXPECT_EQ(exampleLabels("scrbox_yunmulizi").size(), 2 * c.examples) << c.firstLine;
        EXPECT_EQ(control<QPushButton>("TntBtnYunmu")->isEnabled(), c.lesson) << c.firstLine;
    }
    // iong: three in the first row, the fourth under the first.
    clickCell("TntStringGrid2", 2, 3);
    const QList<QLabel*> iong = exampleLabels("scrbox_yunmulizi");
    // Label 6 is the fourth example's word label (3 examples × 2 labels).
    EXPECT_EQ(iong[6]->y(), 66);
    EXPECT_EQ(iong[6]->x(), iong[0]->x());
}

TEST_F(PronunciationPagesTest, FinalsModelAndMouthPicture)
{
    // er's model is its second-tone recording, and ü's model is spelled yu; only u of these three
    // gets a mouth picture.
    clickCell("TntStringGrid2", 0, 6); // er
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("er2.mp3"));
    clickCell("TntStringGrid2", 0, 4); // u
    EXPECT_FALSE(control<Picture>("TntImage14")->picture().isNull());
    clickCell("TntStringGrid2", 0, 5); // ü
    EXPECT_TRUE(control<Picture>("TntImage14")->picture().isNull());
    EXPECT_EQ(memoFirstLine("memo_ym"), QStringLiteral("ü"));
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("yu1.mp3"));
}

// Handles count up: two probes around an action tell how many streams it
// opened.
int streamsOpenedBy(const QString& probe, const std::function<void()>& action)
{
    // Worked example: the first probe gets handle 10, the action opens 11 and 12, the second probe
    // gets 13; 13 − 10 − 1 = 2 streams opened by the action. Both probes are freed at once so they
    // open nothing lasting.
    const HSTREAM before = openFileStream(probe);
    BASS_StreamFree(before);
    action();
    const HSTREAM after = openFileStream(probe);
    BASS_StreamFree(after);
    // If either probe fails to open, the difference means nothing, so that is reported as a
    // failure.
    EXPECT_TRUE(streamOpened(before) && streamOpened(after));
    return int(after - before) - 1;
}

TEST_F(PronunciationPagesTest, StartUpOpensTheFirstModelOnce)
{
    // The probes need the sound output a window opens.
    const QString model = folder.path() + QStringLiteral("data/mp3/bo1.mp3");
    // The first probe runs while the fixture's window is still up; the action replaces it with a
    // fresh window, which must open the first model exactly once.
    const int opened = streamsOpenedBy(model, [this] {
        window.reset();
        ModelPath().clear();
        window = std::make_unique<MainWindow>();
        window->FormCreate();
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("bo1.mp3"));
}

// The grid's first focus must not show the first final before the entry
// shows it: the model is opened as often as by one click on its cell.
TEST_F(PronunciationPagesTest, ChoosingTheFinalsEntryShowsTheFirstFinalOnce)
{
    // A short tone is written at the first final's recording path and used as the probe. The
    // window is shown and activated because the check below needs the grid to take keyboard focus.
    const QString model = writeTone(folder.path() + QStringLiteral("data/mp3/a1.mp3"), {.seconds = 0.3});
    window->showOnScreen();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    const int byEntry =
        streamsOpenedBy(model, [this] { window->sectionMenu()->chooseEntry(QStringLiteral("Img_ymxx")); });
    EXPECT_TRUE(control<StringGrid>("TntStringGrid2")->hasFocus());
    EXPECT_EQ(memoFirstLine("memo_ym"), QStringLiteral("a"));
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("a1.mp3"));
    const int byClick = streamsOpenedBy(model, [this] { clickCell("TntStringGrid2", 0, 0); });
    // A click must open at least one stream, otherwise the equality below would also pass when
    // neither opens anything.
    EXPECT_GT(byClick, 0);
    EXPECT_EQ(byEntry, byClick);
}

TEST_F(PronunciationPagesTest, SyllableTableListsGroupsAndPlaysInTheCharactersTone)
{
    // The list shows the syllables of the letter clicked in StringGrid1; a click on an empty cell
    // keeps the last list (15 items for y).
    auto* list = control<QListWidget>("TntListBox2");
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ba"));
    clickCell("StringGrid1", 1, 7); // o
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("ou"));
    clickCell("StringGrid1", 1, 9); // y
    EXPECT_EQ(list->count(), 15);
    EXPECT_EQ(list->item(14)->text(), QStringLiteral("yun"));
    clickCell("StringGrid1", 1, 13); // empty
    EXPECT_EQ(list->count(), 15);

    // Only a third-tone file for lü is written, so a model path ending in lv3.mp3 shows the tone
    // came from the character shown for the syllable, with ü spelled v in the file name.
    writeTone(folder.path() + QStringLiteral("data/mp3/lv3.mp3"), {.seconds = 0.3});
    clickCell("StringGrid1", 0, 7); // l
    const auto lu = list->findItems(QStringLiteral("lü"), Qt::MatchExactly);
    ASSERT_EQ(lu.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(lu[0]).center());
    EXPECT_EQ(control<QLabel>("TntLabel20")->text(), QStringLiteral("lü"));
    EXPECT_EQ(control<QLabel>("lbl_pddz")->text(), QStringLiteral("旅"));
    EXPECT_EQ(fileOf(ModelPath()), QStringLiteral("lv3.mp3"));
}

} // namespace
