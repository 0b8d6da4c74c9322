/*
 * Drives a real WritingPage through mouse, button and combo-box events inside a temporary program
 * folder that holds a small lesson file and the stroke fixture. The fixture swaps the global word
 * table for a short one and restores it after each test, while helpers stand in for file dialogs
 * and message boxes so that their texts can be checked. Tests then read back the listed
 * characters, the movie given to the player, the pad's picture, strokes, guide and marks, and the
 * verdict label.
 */
#include "characters/drawing_pad.h"
#include "characters/writing_page.h"
#include "content/app_dir.h"
#include "content/content_strings.h"
#include "i18n/apply_language.h"
#include "platform/flash/movie_player.h"
#include "platform/widgets/colour_box.h"
#include "support/file_dialogs.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Three lessons; the third has a character without a recording stem.
const QString Lessons = QStringLiteral("一二三\r\n十中\r\n三四口\r\n");
// Each entry is a character, its stem and a space, the form strokeMovieStem reads; 口 has no entry,
// so it has no movie.
const QString Words = QStringLiteral("一yi1 二er4 三san1 十shi2 中zhong1 四si4 ");

// 十 on the pad, stroke by stroke in writing order and direction.
const QList<QPoint> Across{{50, 140}, {170, 144}, {290, 150}};
// Both strokes run in the direction the stroke fixture gives for 十: across from left to right,
// then down from top to bottom.
const QList<QPoint> Down{{167, 40}, {167, 160}, {167, 280}};

// Compares one pixel's exact colour, so each point a test checks must lie inside a stroke's width
// or clear of it.
bool isInk(const QImage& picture, QPoint at, const QColor& colour = Qt::black)
{
    return picture.pixelColor(at) == colour;
}

class WritingPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The lines end in CRLF, and the page finds this file through the program folder rather
        // than the current one.
        folder.write(QStringLiteral("data/swf/xxhz.txt"), Lessons.toUtf8());
        QFile::copy(QStringLiteral(TONAVO_FIXTURES_DIR "/strokes/strokes.txt"),
                    folder.path() + QStringLiteral("data/swf/strokes.txt"));
        // WordTable is global content state, so it is saved here and put back in TearDown after
        // the page is gone.
        savedWords = contentStrings().WordTable;
        contentStrings().WordTable = Words;
        // The page is built once the files exist, yet the stroke file is read later, as the
        // broken-file test shows.
        page = std::make_unique<WritingPage>(nullptr);
        page->resize(780, 530);
        page->show();
        pad = page->image_sx;
    }

    void TearDown() override
    {
        page.reset();
        contentStrings().WordTable = savedWords;
    }

    QList<ShownMessageBox> chooseLesson(int index)
    {
        // The answerer records every message box raised while it lives, which is how chooseLesson
        // returns them.
        MessageBoxAnswerer answerer;
        page->TntComboBox1->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which QComboBox sends only for user choices, so
        // the signal is raised by hand to run the page's handler.
        emit page->TntComboBox1->activated(index);
        return answerer.shown();
    }
    QStringList listed() const
    {
        QStringList entries;
        for (int row = 0; row < page->TntListBox4->count(); ++row)
            entries << page->TntListBox4->item(row)->text();
        return entries;
    }
    void clickCharacter(const QString& character) const
    {
        QListWidget* list = page->TntListBox4;
        const QList<QListWidgetItem*> found = list->findItems(character, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << character.toStdString();
        // Clicks the centre of the item's rectangle in the viewport, taking the same path as a
        // user click rather than setting the current row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    // A stroke as the mouse reports it: press, moves, release.
    void draw(const QList<QPoint>& points) const
    {
        // With a one-point list, press and release land on the same point and no move is sent.
        QTest::mousePress(pad, Qt::LeftButton, {}, points.first());
        for (const QPoint& point : points.mid(1))
            QTest::mouseMove(pad, point);
        QTest::mouseRelease(pad, Qt::LeftButton, {}, points.last());
    }
    void click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }
    // The learner's pen: width 20 and the colour box's entry `colour`.
    void chooseWidePen(int colour) const
    {
        page->SpinEdit1->setValue(20);
        page->ColorBox1->setCurrentIndex(colour);
        // activated is raised by hand for the same reason as in chooseLesson; index 9 gives red
        // and index 12 blue, as the tests below read back.
        emit page->ColorBox1->activated(colour);
    }
    // Keeps only what follows the last '/', so tests compare file names without the content
    // folder.
    QString movieName() const { return page->player->movie().section(QLatin1Char('/'), -1); }

    TempAppDir folder;
    QString savedWords;
    std::unique_ptr<WritingPage> page;
    DrawingPad* pad = nullptr;
};

TEST_F(WritingPageTest, StartsWithTheDesignedLessonAndPen)
{
    EXPECT_EQ(listed().join(QString()),
              QStringLiteral("一二三四五六七八九十百千万个上中下左右前后东西南北金木水"));
    EXPECT_EQ(page->TntComboBox1->count(), 10);
    EXPECT_EQ(page->TntComboBox1->currentText(), QStringLiteral("第一课"));
    EXPECT_EQ(page->SpinEdit1->value(), 5);
    EXPECT_EQ(page->SpinEdit1->minimum(), 1);
    EXPECT_EQ(page->SpinEdit1->maximum(), 20);
    EXPECT_EQ(pad->size(), QSize(336, 321));
    EXPECT_EQ(pad->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(page->Scrbox_xxhz->size(), QSize(352, 328));
    EXPECT_EQ(pad->picture().pixelColor(100, 100), QColor(Qt::white));
}

TEST_F(WritingPageTest, ALessonFillsTheListFromItsLineAndPlaysItsMovies)
{
    // Index 2 reads the third line, "三四口", and no message box is raised.
    EXPECT_TRUE(chooseLesson(2).isEmpty());
    EXPECT_EQ(listed(), QStringList({"三", "四", "口"}));
    clickCharacter(QStringLiteral("四"));
    // The word-table stem and combo index 2 give "si4_2.swf".
    EXPECT_EQ(movieName(), QStringLiteral("si4_2.swf"));
    EXPECT_EQ(page->player->movie(), contentPath(QStringLiteral("data\\swf\\si4_2.swf")));
    EXPECT_EQ(page->player->size(), page->Scrbox_xxhz->size());

    // Without a stem the player is left blank.
    clickCharacter(QStringLiteral("口"));
    // 口 has no word-table entry, so the movie is cleared while the selection still moves to it.
    EXPECT_TRUE(page->player->movie().isEmpty());
    EXPECT_EQ(page->selectedCharacter(), QStringLiteral("口"));

    chooseLesson(1);
    EXPECT_EQ(listed(), QStringList({"十", "中"}));
    clickCharacter(QStringLiteral("中"));
    EXPECT_EQ(movieName(), QStringLiteral("zhong1_1.swf"));
}

// The lesson file is found in the program's folder wherever the current
// folder has gone (a save dialog may have moved it).
TEST_F(WritingPageTest, LessonFileIsFoundThroughTheProgramsFolder)
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // The current folder is restored right after the choice, so a failing expectation below leaves
    // it as it was.
    QDir::setCurrent(elsewhere.path());
    const QList<ShownMessageBox> shown = chooseLesson(1);
    QDir::setCurrent(before);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(listed(), QStringList({"十", "中"}));
}

TEST_F(WritingPageTest, AMissingLessonFileOrLessonIsReportedAndLeavesTheListEmpty)
{
    // Index 5 is past the file's three lines, so the lesson error is shown and the list is
    // emptied.
    const QList<ShownMessageBox> beyond = chooseLesson(5);
    ASSERT_EQ(beyond.size(), 1);
    EXPECT_TRUE(beyond[0].text.contains(QStringLiteral("xxhz.txt"))) << beyond[0].text.toStdString();
    EXPECT_TRUE(listed().isEmpty());

    // Returning to a valid lesson first means the empty list after the removal comes from the
    // missing file and not from the earlier failure.
    chooseLesson(0);
    QFile::remove(folder.path() + QStringLiteral("data/swf/xxhz.txt"));
    const QList<ShownMessageBox> missing = chooseLesson(1);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].text.contains(QStringLiteral("xxhz.txt"))) << missing[0].text.toStdString();
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(WritingPageTest, SavesAWindowsBitmapWithOneExtension)
{
    QTemporaryDir target;
    draw({{20, 20}, {60, 20}});
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b.bmp"), QStringLiteral("c.BMP")}) {
        // Each dialog answer names a file, and the page adds ".bmp" only to "a".
        FileDialogAnswerer answer(target.filePath(name));
        click(page->button_xxhz2);
        ASSERT_EQ(answer.shown().size(), 1);
        EXPECT_EQ(answer.shown()[0].mode, QFileDialog::AcceptSave);
        EXPECT_TRUE(answer.shown()[0].nameFilters.join(u' ').contains(QStringLiteral("*.bmp")));
    }
    // Exactly these three files show that no name received a second extension.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"a.bmp", "b.bmp", "c.BMP"}));

    QImageReader reader(target.filePath(QStringLiteral("a.bmp")));
    // The reader detects the format from the content, so this checks that the bytes are a bitmap
    // and not just that the name ends in .bmp.
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage saved = reader.read();
    // The saved image is the pad's picture at the pad's size.
    EXPECT_EQ(saved.size(), QSize(336, 321));
    EXPECT_TRUE(isInk(saved, {40, 20}));
    EXPECT_TRUE(isInk(saved, {40, 60}, Qt::white));
}

TEST_F(WritingPageTest, AFailedSaveIsReported)
{
    // The folder does not exist, so the write fails; the message names "a.bmp", showing that the
    // extension is added before saving.
    FileDialogAnswerer answer(folder.path() + QStringLiteral("no/such/folder/a"));
    MessageBoxAnswerer boxes;
    click(page->button_xxhz2);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("a.bmp")));
}

TEST_F(WritingPageTest, DrawsLinesToEveryReportedPointAlsoOutsideThePad)
{
    // A click without movement draws nothing.
    draw({{100, 100}});
    EXPECT_FALSE(isInk(pad->picture(), {100, 100}));

    // Out past the right edge and back in: the line back crosses the pad.
    QTest::mousePress(pad, Qt::LeftButton, {}, {300, 100});
    QTest::mouseMove(pad, {400, 100});
    // The pen stays down while the mouse is outside the pad.
    EXPECT_TRUE(pad->penDown());
    QTest::mouseMove(pad, {300, 200});
    QTest::mouseRelease(pad, Qt::LeftButton, {}, {300, 200});
    EXPECT_FALSE(pad->penDown());
    const QImage picture = pad->picture();
    EXPECT_TRUE(isInk(picture, {320, 100}));
    // From (400,100) to (300,200), x falls as y rises by the same amount, so at the pad's last
    // column, x = 335, the line is at y = 100 + 65 = 165.
    EXPECT_TRUE(isInk(picture, {335, 165}));
    EXPECT_TRUE(isInk(picture, {320, 180}));
    // The bare click at the start still counts as the first stroke, so the second holds all three
    // reported points, including the one outside the pad.
    ASSERT_EQ(pad->strokes().size(), 2u);
    EXPECT_EQ(pad->strokes()[1], QPolygonF({{300, 100}, {400, 100}, {300, 200}}));

    // Moves with no button held draw nothing.
    QTest::mouseMove(pad, {50, 50});
    QTest::mouseMove(pad, {50, 250});
    EXPECT_FALSE(isInk(pad->picture(), {50, 150}));
}

TEST_F(WritingPageTest, ClearingWhitensThePadAndKeepsThePen)
{
    chooseWidePen(9);
    draw({{20, 100}, {300, 100}});
    // At width 20 the line centred on y 100 covers y 109, which is 9 pixels off the centre, in
    // red.
    EXPECT_TRUE(isInk(pad->picture(), {150, 109}, Qt::red));

    click(page->button_xxhz1);
    // Clearing paints white and drops the recorded strokes but leaves width and colour as chosen.
    EXPECT_TRUE(isInk(pad->picture(), {150, 100}, Qt::white));
    EXPECT_TRUE(pad->strokes().empty());
    draw({{150, 20}, {150, 300}});
    const QImage picture = pad->picture();
    // The new stroke is still red and 20 wide: x 141 is 9 pixels from its centre line at 150.
    EXPECT_TRUE(isInk(picture, {141, 160}, Qt::red));
    EXPECT_TRUE(isInk(picture, {100, 100}, Qt::white));
}

TEST_F(WritingPageTest, EachEntryResetsThePenButKeepsTheControlsAndTheDrawing)
{
    chooseWidePen(12);
    draw({{20, 50}, {300, 50}});
    EXPECT_TRUE(isInk(pad->picture(), {150, 59}, Qt::blue));
    clickCharacter(QStringLiteral("三"));

    // Choosing this entry switches to the 中 movie of lesson 1, while the lesson box, width spin
    // box and colour box keep their places and values.
    page->entryChosen(QStringLiteral("Img_xxhz"));
    EXPECT_EQ(movieName(), QStringLiteral("zhong1_1.swf"));
    EXPECT_EQ(page->selectedCharacter(), QStringLiteral("中"));
    EXPECT_EQ(page->TntComboBox1->x(), 6);
    EXPECT_EQ(page->SpinEdit1->value(), 20);
    EXPECT_EQ(page->ColorBox1->selected(), QColor(Qt::blue));

    draw({{20, 200}, {300, 200}});
    const QImage picture = pad->picture();
    EXPECT_TRUE(isInk(picture, {150, 59}, Qt::blue));
    // The new stroke is black and narrow: y 201 is inked but y 205, 5 pixels from the centre,
    // stays white, while the earlier blue line at y 59 remains.
    EXPECT_TRUE(isInk(picture, {150, 201}));
    EXPECT_TRUE(isInk(picture, {150, 205}, Qt::white));
}

TEST_F(WritingPageTest, TracingShowsTheOutlineUnderTheInkAndNeverInIt)
{
    draw(Across);
    const QImage before = pad->picture();
    click(page->check_xxhz1);
    ASSERT_FALSE(pad->guide().isEmpty());
    // The guide is not painted into picture(), so the stored drawing stays unchanged.
    EXPECT_EQ(pad->picture(), before);
    // The guide shows on screen where there is no ink.
    const QPoint guideOnly = pad->guide().boundingRect().center().toPoint() + QPoint(0, 40);
    const QImage shown = pad->grab().toImage();
    EXPECT_NE(shown.pixelColor(guideOnly), QColor(Qt::white));
    EXPECT_TRUE(isInk(shown, Across[1]));

    click(page->check_xxhz1);
    EXPECT_TRUE(pad->guide().isEmpty());
    EXPECT_EQ(pad->picture(), before);
}

TEST_F(WritingPageTest, CheckMarksEachStrokeAndGivesAVerdict)
{
    chooseLesson(1);
    clickCharacter(QStringLiteral("十"));
    click(page->button_xxhz3);
    // Checking with nothing drawn asks for the character instead of marking strokes.
    EXPECT_TRUE(page->label_xxhz3->text().contains(QStringLiteral("请先在书写板上写“十”")));

    draw(Across);
    draw(Down);
    click(page->button_xxhz3);
    // There is one mark per drawn stroke, true where the stroke matches.
    EXPECT_EQ(pad->marks(), QList<bool>({true, true}));
    EXPECT_EQ(page->label_xxhz3->text(), QStringLiteral("2笔全部写对了，写得好！"));

    click(page->button_xxhz1);
    EXPECT_TRUE(pad->marks().isEmpty());
    EXPECT_TRUE(page->label_xxhz3->text().isEmpty());
    draw(Across);
    // The down stroke drawn bottom to top is the only fault, so only the second mark is false.
    draw({Down[2], Down[1], Down[0]});
    click(page->button_xxhz3);
    EXPECT_EQ(pad->marks(), QList<bool>({true, false}));
    EXPECT_EQ(page->label_xxhz3->text(), QStringLiteral("2笔中写对了1笔；第2笔方向写反了。"));

    // The verdict follows the interface language.
    folder.installLanguageFiles();
    ApplyLanguage(page.get(), QStringLiteral("English"), MenuItems::Skip);
    // languageSwitched rewrites the verdict already shown, without running a new check.
    page->languageSwitched(Language::English);
    EXPECT_EQ(page->label_xxhz3->text(),
              QStringLiteral("1 of 2 strokes right; stroke 2 is drawn in the wrong direction."));

    // A character the stroke data does not hold cannot be checked.
    clickCharacter(QStringLiteral("中"));
    chooseLesson(0);
    // The fixture holds no 二, so checking it reports the missing stroke data, still in English.
    clickCharacter(QStringLiteral("二"));
    click(page->button_xxhz3);
    EXPECT_TRUE(page->label_xxhz3->text().contains(QStringLiteral("no stroke data for 二")))
        << page->label_xxhz3->text().toStdString();
}

TEST_F(WritingPageTest, ABrokenStrokeFileIsReportedOnceAndNothingIsChecked)
{
    // This is written after the page was built yet takes effect, so the stroke file is read when
    // first needed; the Q has no numbers, so parsing fails.
    folder.write(QStringLiteral("data/swf/strokes.txt"), QByteArray("\xE5\x8D\x81\tM 1 2 Q\t1,2 3,4\n"));
    draw(Across);
    MessageBoxAnswerer boxes;
    click(page->check_xxhz1);
    click(page->button_xxhz3);
    // Both tracing and checking need the data, yet only one box is shown, so the failure is
    // reported once.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("strokes.txt"))) << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(pad->guide().isEmpty());
    EXPECT_TRUE(pad->marks().isEmpty());
    // No character was clicked, so the label names 中, the page's starting selection.
    EXPECT_EQ(page->label_xxhz3->text(), QStringLiteral("没有“中”的笔画资料，无法检查。"));
}

TEST_F(WritingPageTest, EnglishNamesTheLessonsAndTheOtherLanguagesKeepThem)
{
    chooseLesson(2);
    folder.installLanguageFiles();
    ApplyLanguage(page.get(), QStringLiteral("English"), MenuItems::Skip);
    page->languageSwitched(Language::English);
    ASSERT_EQ(page->TntComboBox1->count(), 10);
    // In English the lesson names are numbered from 1.
    EXPECT_EQ(page->TntComboBox1->itemText(0), QStringLiteral("Lesson 1"));
    EXPECT_EQ(page->TntComboBox1->itemText(9), QStringLiteral("Lesson 10"));
    // The box still names the lesson listed, whose movies the list plays.
    EXPECT_EQ(page->TntComboBox1->currentText(), QStringLiteral("Lesson 3"));
    clickCharacter(QStringLiteral("三"));
    EXPECT_EQ(movieName(), QStringLiteral("san1_2.swf"));
    EXPECT_EQ(page->ColorBox1->itemText(0), QStringLiteral("Black"));

    ApplyLanguage(page.get(), QStringLiteral("Japanese"), MenuItems::Skip);
    page->languageSwitched(Language::Japanese);
    // Japanese leaves the lesson names as English set them, while the button and colour texts are
    // translated.
    EXPECT_EQ(page->TntComboBox1->itemText(9), QStringLiteral("Lesson 10"));
    EXPECT_EQ(page->button_xxhz3->text(), QStringLiteral("チェック"));
    EXPECT_EQ(page->ColorBox1->itemText(0), QStringLiteral("黒"));
}

} // namespace
