/*
 * Tests PictureCardsPage inside a full MainWindow, started over a temporary app folder of
 * generated categories. Each card n has a list line "卡n,card n,pinyin" and a JPEG 20 + n pixels
 * wide, so a shown picture names its card and the recordings opened name what was read. A strip of
 * eight thumbnails pages through a category, a large card shows one entry's number, name, English
 * and pinyin, and buttons step both. MessageBoxAnswerer collects every message box raised during
 * start-up, a category choice or a click, so errors are checked by text and icon. Speech runs with
 * no-op pauses and logs each recording's file name.
 */
#include "app/main_window.h"
#include "characters/picture_cards_page.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "shell/navigation_state.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/sound_files.h"
#include "support/temp_app_dir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Card n reads its number in Chinese ("jiǔ" for 9, "èr shí sān" for 23),
// so the recordings opened tell which card was read.
QString numberPinyin(int n)
{
    // Worked: 9 gives "jiǔ"; 10 gives "shí " trimmed to "shí"; 23 gets the tens "èr " in front,
    // "èr shí sān". Index 0 is empty, so round tens end with no units syllable.
    static const char* const digits[] = {"", "yī", "èr", "sān", "sì", "wǔ", "liù", "qī", "bā", "jiǔ"};
    QString pinyin = QString::fromUtf8(digits[n % 10]);
    if (n >= 10)
        pinyin = QStringLiteral("%1shí %2").arg(n >= 20 ? QString::fromUtf8(digits[n / 10]) + u' ' : QString(), pinyin);
    return pinyin.trimmed();
}

// The recordings of the numbers and of the designed card's píng guǒ.
const char* const Stems[] = {"yi1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2", "ping2", "guo3"};

QString cardLine(int n)
{
    // Fields are comma-separated: name, English, pinyin.
    return QStringLiteral("卡%1,card %1,%2").arg(n).arg(numberPinyin(n));
}

class PictureCardsPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One recording serves every stem. "nowhere" is listed but gets no folder, for the
        // missing-list case.
        folder.installTinyPack();
        static const QByteArray recording = toneBytes(Tone{.seconds = 0.1}, SoundFormat::Mp3);
        for (const char* stem : Stems)
            folder.write(QStringLiteral("data/mp3/%1.mp3").arg(QLatin1String(stem)), recording);
        writeCategory(QStringLiteral("fruit"), 10);
        writeCategory(QStringLiteral("twenty"), 20);
        writeCategory(QStringLiteral("eight"), 8);
        writeCategory(QStringLiteral("nine"), 9);
        folder.write(QStringLiteral("data/picture/card_list.txt"),
                     utf16File(QStringLiteral("fruit\r\ntwenty\r\neight\r\nnine\r\nnowhere\r\n")));
    }

    // PendingPinyin is shared state; clearing it keeps one test's leftover pinyin from reaching
    // another.
    void TearDown() override { PendingPinyin().clear(); }

    // A category of `count` cards; card n's picture is 20 + n pixels wide,
    // so a shown picture tells its card.
    void writeCategory(const QString& category, int count) const
    {
        QStringList lines;
        for (int n = 1; n <= count; ++n) {
            lines.append(cardLine(n));
            QImage picture(20 + n, 16, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(n * 15 % 360, 160, 220));
            QDir().mkpath(folder.path() + QStringLiteral("data/picture/") + category);
            picture.save(picturePath(category, n), "JPG");
        }
        folder.write(QStringLiteral("data/picture/%1/%1-list.txt").arg(category),
                     utf16File(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QString picturePath(const QString& category, int n) const
    {
        return folder.path() + QStringLiteral("data/picture/%1/%1-%2.jpg").arg(category).arg(n);
    }

    // Starts the program's window; what start-up reported stays in `startErrors`.
    void start()
    {
        MessageBoxAnswerer answerer;
        window = std::make_unique<MainWindow>();
        // FormCreate runs while the answerer is alive, so any box it raises is captured and
        // answered.
        window->FormCreate();
        startErrors = answerer.shown();
        window->resize(MainWindow::DesignedSize);
        window->show();
        page = window->findChild<PictureCardsPage*>();
        // The page is made active last, because the designed pictures are decoded only when it is
        // first shown, as a later test checks.
        window->findChild<Notebook*>(QStringLiteral("Notebook1"))->setActivePage(QStringLiteral("ktsz"));
        // Read without the pauses, noting each recording as it opens.
        page->setSpeakPacing({[] {}, [this](const QString& path) { read.append(path.section(u'\\', -1)); }});
    }

    // Chooses a category as the learner does; answers what it reports.
    QList<ShownMessageBox> choose(const QString& category)
    {
        MessageBoxAnswerer answerer;
        // Items are looked up by their folder name, held as item data, because the shown text
        // changes with the language.
        const int item = page->cmb_lb->findData(category);
        page->cmb_lb->setCurrentIndex(item);
        // Setting the index alone does not emit activated; emitting it runs the page's choice
        // handler as a learner's pick would.
        emit page->cmb_lb->activated(item);
        return answerer.shown();
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QList<ShownMessageBox> click(const QString& name)
    {
        // read is cleared first, so it lists only the recordings this click opened.
        read.clear();
        MessageBoxAnswerer answerer;
        QTest::mouseClick(control(name), Qt::LeftButton);
        return answerer.shown();
    }
    void clickThumbnail(int k) { click(QStringLiteral("img_small%1").arg(k)); }
    QString text(const QString& name) const { return control<QLabel>(name)->text(); }
    bool enabled(const char* name) const { return control(QLatin1String(name))->isEnabled(); }

    // The card a picture shows, by its width; 0 for none.
    static int cardShown(const Picture* picture)
    {
        return picture->picture().isNull() ? 0 : picture->picture().width() - 20;
    }
    // The strip as "label:card" for each thumbnail.
    QStringList strip() const
    {
        QStringList thumbnails;
        for (int k = 1; k <= 8; ++k)
            thumbnails.append(QStringLiteral("%1:%2")
                                  .arg(text(QStringLiteral("lbl_small%1").arg(k)))
                                  .arg(cardShown(control<Picture>(QStringLiteral("img_small%1").arg(k)))));
        return thumbnails;
    }
    static QStringList stripOf(int first, int lastWithPicture)
    {
        QStringList thumbnails;
        // stripOf(17, 20) gives 17:17 to 20:20, then 21:0 to 24:0: labels keep counting past the
        // category's end while those thumbnails stay blank.
        for (int n = first; n < first + 8; ++n)
            thumbnails.append(QStringLiteral("%1:%2").arg(n).arg(n <= lastWithPicture ? n : 0));
        return thumbnails;
    }
    // The large card as its picture's card, number, name, English and pinyin.
    QString card() const
    {
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(cardShown(control<Picture>(QStringLiteral("img_tp"))))
            .arg(text(QStringLiteral("lbl_js")), text(QStringLiteral("lbl_tpmc")), text(QStringLiteral("lbl_english")),
                 text(QStringLiteral("lbl_pinyin")));
    }
    // cardOf(9) is "9|9|卡9|card 9|jiǔ".
    static QString cardOf(int n) { return QStringLiteral("%1|%1|卡%1|card %1|%2").arg(n).arg(numberPinyin(n)); }
    // The left edge of the selection frame, or -1 while it is hidden.
    int frameLeft() const
    {
        auto* frame = control<QFrame>(QStringLiteral("sap_wk"));
        // isVisibleTo(page) judges the frame relative to the page, so the answer does not depend
        // on the window being shown.
        return frame->isVisibleTo(page) ? frame->x() : -1;
    }

    TempAppDir folder;
    std::unique_ptr<MainWindow> window;
    // Owned by window; found again after each start.
    PictureCardsPage* page = nullptr;
    QList<ShownMessageBox> startErrors;
    QStringList read;
};

// The box shows each category's name in the interface language; the folder
// stays behind it, and a folder without a name shows as itself.
TEST_F(PictureCardsPageTest, CategoriesShowTheirNamesInTheInterfaceLanguage)
{
    start();
    const struct {
        Language language;
        const char* fruit;
    } cases[] = {
        {Language::SimplifiedChinese, "水果"},
        {Language::TraditionalChinese, "水果"},
        {Language::English, "Fruit"},
        {Language::Japanese, "果物"},
    };
    // After each switch, fruit shows its name in that language, while twenty, which has no name,
    // shows as its folder.
    for (const auto& [language, fruit] : cases) {
        window->SwitchLanguage(language);
        EXPECT_EQ(page->cmb_lb->itemText(0), QString::fromUtf8(fruit));
        EXPECT_EQ(page->cmb_lb->itemText(1), QStringLiteral("twenty"));
    }
    // Choosing by folder still works after the switches, and the card list follows the chosen
    // category's size.
    EXPECT_TRUE(choose(QStringLiteral("twenty")).isEmpty());
    EXPECT_EQ(page->lst_js->count(), 20);
    EXPECT_TRUE(choose(QStringLiteral("fruit")).isEmpty());
    EXPECT_EQ(page->lst_js->count(), 10);
}

// A names file the page cannot read is reported by name; the folders show.
TEST_F(PictureCardsPageTest, AGarbledNamesFileIsReportedAndTheFoldersShow)
{
    // Start-up must report this line once and fall back to the folder name for fruit.
    folder.write(QStringLiteral("data/picture/category_names.txt"), utf16File(QStringLiteral("fruit,水果\r\n")));
    start();
    ASSERT_EQ(startErrors.size(), 1);
    EXPECT_TRUE(startErrors[0].text.contains(QStringLiteral("category_names.txt\", line 1"))) << startErrors[0].text.toStdString();
    EXPECT_EQ(page->cmb_lb->itemText(0), QStringLiteral("fruit"));
}

TEST_F(PictureCardsPageTest, StartsWithTheListsLoadedAndTheDesignedCard)
{
    start();
    EXPECT_TRUE(startErrors.isEmpty());
    // Five categories, nowhere included even though its folder is missing; lst_js already holds
    // the first category's ten entries but stays hidden.
    EXPECT_EQ(page->cmb_lb->count(), 5);
    EXPECT_EQ(page->cmb_lb->currentText(), QStringLiteral("Fruit"));
    EXPECT_EQ(page->lst_js->count(), 10);
    EXPECT_TRUE(page->lst_js->isHidden());

    EXPECT_EQ(strip(), stripOf(1, 8));
    EXPECT_EQ(card(), QStringLiteral("1|1|苹果|Apple|píng guǒ "));
    // The strip and large card keep their designed pictures and texts until a category is chosen,
    // and the frame stays hidden.
    EXPECT_EQ(frameLeft(), -1);
    EXPECT_FALSE(enabled("btn_small_pre"));
    EXPECT_TRUE(enabled("btn_small_next"));
    EXPECT_FALSE(enabled("btn_ktsz_pre"));
    EXPECT_TRUE(enabled("btn_ktsz_next"));
    // The controls keep their designed sizes, not those of the small generated pictures.
    EXPECT_EQ(control(QStringLiteral("img_small1"))->size(), QSize(57, 49));
    EXPECT_EQ(control(QStringLiteral("img_tp"))->size(), QSize(273, 225));

    // The speaker reads the pinyin shown.
    click(QStringLiteral("TntImage8"));
    EXPECT_EQ(read, QStringList({"ping2.mp3", "guo3.mp3"}));
}

TEST_F(PictureCardsPageTest, TheDesignedPicturesAreDecodedWhenThePageIsFirstShownNotAtStartUp)
{
    window = std::make_unique<MainWindow>();
    window->FormCreate();
    window->show();
    page = window->findChild<PictureCardsPage*>();
    // Before the page is first shown, the first thumbnail holds no picture.
    EXPECT_EQ(cardShown(control<Picture>(QStringLiteral("img_small1"))), 0);

    window->findChild<Notebook*>(QStringLiteral("Notebook1"))->setActivePage(QStringLiteral("ktsz"));
    EXPECT_EQ(strip(), stripOf(1, 8));
    EXPECT_EQ(card(), QStringLiteral("1|1|苹果|Apple|píng guǒ "));
}

TEST_F(PictureCardsPageTest, TwentyCardsPageThroughThreeStripsAndBack)
{
    start();
    EXPECT_TRUE(choose(QStringLiteral("twenty")).isEmpty());
    // Choosing a category shows its first strip and card 1, with the selection frame on the first
    // thumbnail.
    EXPECT_EQ(strip(), stripOf(1, 20));
    EXPECT_EQ(card(), cardOf(1));
    EXPECT_EQ(frameLeft(), 52);
    EXPECT_FALSE(enabled("btn_small_pre"));
    EXPECT_TRUE(enabled("btn_small_next"));

    // Strip 9 to 16 has neighbours in both directions.
    click(QStringLiteral("btn_small_next"));
    EXPECT_EQ(strip(), stripOf(9, 20));
    EXPECT_TRUE(enabled("btn_small_pre"));
    EXPECT_TRUE(enabled("btn_small_next"));

    click(QStringLiteral("btn_small_next"));
    // The third strip starts at 17; stepping the strip forward also shows its first card.
    EXPECT_EQ(strip(), stripOf(17, 20));
    EXPECT_EQ(card(), cardOf(17));
    EXPECT_TRUE(enabled("btn_small_pre"));
    EXPECT_FALSE(enabled("btn_small_next"));

    // Going back keeps the card and reads nothing.
    click(QStringLiteral("btn_small_pre"));
    EXPECT_EQ(strip(), stripOf(9, 20));
    EXPECT_EQ(card(), cardOf(17));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(frameLeft(), -1);
    EXPECT_TRUE(enabled("btn_small_pre"));
    EXPECT_TRUE(enabled("btn_small_next"));

    // Back on the first strip, card 17 still shows although that strip does not hold it.
    click(QStringLiteral("btn_small_pre"));
    EXPECT_EQ(strip(), stripOf(1, 20));
    EXPECT_EQ(card(), cardOf(17));
    EXPECT_FALSE(enabled("btn_small_pre"));
    EXPECT_TRUE(enabled("btn_small_next"));
}

TEST_F(PictureCardsPageTest, StripForwardShowsAndReadsItsFirstCard)
{
    start();
    choose(QStringLiteral("twenty"));
    clickThumbnail(3);
    ASSERT_TRUE(enabled("btn_ktsz_pre"));

    click(QStringLiteral("btn_small_next"));
    EXPECT_EQ(card(), cardOf(9));
    // The strip's first card, 9, is read and selected, and the way back from it is closed.
    EXPECT_EQ(read, QStringList({"jiu3.mp3"}));
    EXPECT_EQ(frameLeft(), 52);
    EXPECT_FALSE(enabled("btn_ktsz_pre"));
    EXPECT_TRUE(enabled("btn_ktsz_next"));
}

TEST_F(PictureCardsPageTest, ACategoryOfEightHasNoSecondStrip)
{
    start();
    choose(QStringLiteral("eight"));
    EXPECT_EQ(strip(), stripOf(1, 8));
    // Eight cards fill one strip exactly, so neither strip button has anywhere to go.
    EXPECT_FALSE(enabled("btn_small_next"));
    EXPECT_FALSE(enabled("btn_small_pre"));
}

// Where a strip holds nothing but the category's last card, that card is
// not offered a next card that does not exist.
TEST_F(PictureCardsPageTest, AStripOfOnlyTheLastCardOffersNoNextCard)
{
    start();
    choose(QStringLiteral("nine"));
    click(QStringLiteral("btn_small_next"));
    // The second strip holds card 9 and seven blanks.
    EXPECT_EQ(strip(), stripOf(9, 9));
    EXPECT_EQ(card(), cardOf(9));
    EXPECT_FALSE(enabled("btn_small_next"));
    EXPECT_FALSE(enabled("btn_ktsz_next"));
}

// Reaching the last card never leaves it without a way back, and leaving it
// by a thumbnail offers the way forward again.
TEST_F(PictureCardsPageTest, TheLastCardKeepsAWayBackHoweverItIsReached)
{
    start();
    choose(QStringLiteral("fruit")); // ten cards
    click(QStringLiteral("btn_small_next"));
    // A forward strip step leaves the way back from card 9 closed; the next card step must reopen
    // it.
    ASSERT_EQ(card(), cardOf(9));
    ASSERT_FALSE(enabled("btn_ktsz_pre"));

    click(QStringLiteral("btn_ktsz_next"));
    EXPECT_EQ(card(), cardOf(10));
    EXPECT_TRUE(enabled("btn_ktsz_pre"));
    EXPECT_FALSE(enabled("btn_ktsz_next"));

    click(QStringLiteral("btn_small_pre"));
    // After going back a strip, picking a middle thumbnail enables both directions.
    clickThumbnail(2);
    EXPECT_EQ(card(), cardOf(2));
    EXPECT_TRUE(enabled("btn_ktsz_pre"));
    EXPECT_TRUE(enabled("btn_ktsz_next"));
}

TEST_F(PictureCardsPageTest, CardButtonsStepToEitherEndWithoutMovingTheStrip)
{
    start();
    choose(QStringLiteral("twenty"));
    click(QStringLiteral("btn_small_next"));
    click(QStringLiteral("btn_small_next"));
    // Card 18 is thumbnail 2 of the third strip.
    clickThumbnail(2);
    ASSERT_EQ(card(), cardOf(18));

    click(QStringLiteral("btn_ktsz_next"));
    EXPECT_EQ(card(), cardOf(19));
    // Card 19 reads "shí jiǔ", two recordings, and a card step hides the selection frame.
    EXPECT_EQ(read, QStringList({"shi2.mp3", "jiu3.mp3"}));
    EXPECT_EQ(frameLeft(), -1);
    EXPECT_TRUE(enabled("btn_ktsz_next"));
    click(QStringLiteral("btn_ktsz_next"));
    EXPECT_EQ(card(), cardOf(20));
    EXPECT_FALSE(enabled("btn_ktsz_next"));
    EXPECT_EQ(strip(), stripOf(17, 20));

    // Eighteen steps back from 20 reach 2, passing below the strip's first card without moving the
    // strip.
    for (int n = 19; n >= 2; --n)
        click(QStringLiteral("btn_ktsz_pre"));
    EXPECT_EQ(card(), cardOf(2));
    EXPECT_TRUE(enabled("btn_ktsz_pre"));
    EXPECT_TRUE(enabled("btn_ktsz_next"));
    click(QStringLiteral("btn_ktsz_pre"));
    EXPECT_EQ(card(), cardOf(1));
    // Card 1 reads yī alone.
    EXPECT_EQ(read, QStringList({"yi1.mp3"}));
    EXPECT_FALSE(enabled("btn_ktsz_pre"));
    EXPECT_EQ(strip(), stripOf(17, 20));
}

TEST_F(PictureCardsPageTest, AThumbnailShowsItsCardAndABlankOneDoesNothing)
{
    start();
    choose(QStringLiteral("twenty"));
    clickThumbnail(2);
    EXPECT_EQ(card(), cardOf(2));
    EXPECT_EQ(read, QStringList({"er4.mp3"}));
    EXPECT_EQ(frameLeft(), 112);
    EXPECT_TRUE(enabled("btn_ktsz_pre"));

    click(QStringLiteral("btn_small_next"));
    click(QStringLiteral("btn_small_next"));
    clickThumbnail(4);
    EXPECT_EQ(card(), cardOf(20));
    // Card 20 reads "èr shí": er4, then shi2.
    EXPECT_EQ(read, QStringList({"er4.mp3", "shi2.mp3"}));
    EXPECT_EQ(frameLeft(), 230);
    EXPECT_FALSE(enabled("btn_ktsz_next"));

    // Thumbnail 5 of the third strip is blank: no card, no reading, and the frame stays put.
    clickThumbnail(5);
    EXPECT_EQ(card(), cardOf(20));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(frameLeft(), 230);
}

TEST_F(PictureCardsPageTest, AMissingPictureIsReportedAndTheStepStopsThere)
{
    start();
    // cacheKey shows whether each thumbnail still holds its designed picture.
    QList<qint64> designed;
    for (int k = 1; k <= 8; ++k)
        designed.append(control<Picture>(QStringLiteral("img_small%1").arg(k))->picture().cacheKey());
    // Card 5 of eight loses its picture before the category is chosen.
    QFile::remove(picturePath(QStringLiteral("eight"), 5));

    const QList<ShownMessageBox> errors = choose(QStringLiteral("eight"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("eight-5.jpg"))) << errors[0].text.toStdString();
    // The large picture and the name were set, and the strip up to card 4.
    EXPECT_EQ(card(), QStringLiteral("1|1|卡1|Apple|píng guǒ "));
    // Thumbnails 1 to 4 were replaced and 5 onward still hold the designed pictures, so loading
    // stopped at the missing card.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(control<Picture>(QStringLiteral("img_small%1").arg(k))->picture().cacheKey() == designed[k - 1], k > 4)
            << k;
    EXPECT_EQ(frameLeft(), -1);

    choose(QStringLiteral("twenty"));
    QFile::remove(picturePath(QStringLiteral("twenty"), 3));
    // The first step reaches card 2. The second fails on card 3's picture after the number label
    // has already moved to 3, while the name stays 卡2 and nothing is read.
    click(QStringLiteral("btn_ktsz_next"));
    const QList<ShownMessageBox> stepErrors = click(QStringLiteral("btn_ktsz_next"));
    ASSERT_EQ(stepErrors.size(), 1);
    EXPECT_TRUE(stepErrors[0].text.contains(QStringLiteral("twenty-3.jpg"))) << stepErrors[0].text.toStdString();
    EXPECT_EQ(text(QStringLiteral("lbl_js")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("lbl_tpmc")), QStringLiteral("卡2"));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(PictureCardsPageTest, AMissingCardListStopsTheCategoryChange)
{
    start();
    choose(QStringLiteral("twenty"));
    click(QStringLiteral("btn_small_next"));

    const QList<ShownMessageBox> errors = choose(QStringLiteral("nowhere"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("nowhere-list.txt"))) << errors[0].text.toStdString();
    // A failed category change leaves the previous category's strip and list untouched.
    EXPECT_EQ(strip(), stripOf(9, 20));
    EXPECT_EQ(page->lst_js->count(), 20);
}

// "..\outside" names data\picture\..\outside\..\outside-list.txt, a list
// beside the picture folder: it is never read, and no strip button builds a
// path from the name either.
TEST_F(PictureCardsPageTest, ACategoryNameLeadingOutOfThePictureFolderIsAListError)
{
    // Its pictures, 80 pixels wide, would show as card 60.
    QDir().mkpath(folder.path() + QStringLiteral("data/outside"));
    QStringList lines;
    for (int n = 1; n <= 9; ++n) {
        lines.append(cardLine(n));
        QImage(80, 16, QImage::Format_RGB32).save(folder.path() + QStringLiteral("data/outside-%1.jpg").arg(n), "JPG");
    }
    folder.write(QStringLiteral("data/outside-list.txt"), utf16File(lines.join(QStringLiteral("\r\n"))));
    folder.write(QStringLiteral("data/picture/card_list.txt"),
                 utf16File(QStringLiteral("fruit\r\ntwenty\r\n..\\outside\r\n")));
    start();
    choose(QStringLiteral("twenty"));
    // The message is exact: the card list path, the line of the bad name, and the name itself.
    const QString expected = QStringLiteral("\"%1data/picture/card_list.txt\", line 3: the category \"..\\outside\" is "
                                            "not a folder name.")
                                 .arg(folder.path());

    const QList<ShownMessageBox> chosen = choose(QStringLiteral("..\\outside"));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(chosen[0].text, expected);
    EXPECT_EQ(page->lst_js->count(), 20);
    // Choosing it leaves the twenty category loaded and showing.
    EXPECT_EQ(strip(), stripOf(1, 20));
    EXPECT_EQ(card(), cardOf(1));

    // Paging the strip while the box still shows the bad name reports the same error and keeps
    // thumbnails 1 to 8.
    const QList<ShownMessageBox> paged = click(QStringLiteral("btn_small_next"));
    ASSERT_EQ(paged.size(), 1);
    EXPECT_EQ(paged[0].text, expected);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(cardShown(control<Picture>(QStringLiteral("img_small%1").arg(k))), k);
    EXPECT_EQ(card(), cardOf(1));
}

TEST_F(PictureCardsPageTest, MissingListsAtStartUpAreReportedAndTheWindowOpens)
{
    struct Case {
        const char* file;
        int categories;
        int cards;
    };
    const Case cases[] = {
        {"data/picture/card_list.txt", 0, 10},
        {"data/picture/fruit/fruit-list.txt", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.path() + QLatin1String(c.file);
        const QString saved = path + QStringLiteral(".saved");
        // The file is moved away only while the window starts and is put back at once, so each
        // case lacks just one file.
        QFile::rename(path, saved);
        start();
        QFile::rename(saved, path);

        ASSERT_EQ(startErrors.size(), 1);
        EXPECT_EQ(startErrors[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(startErrors[0].text.contains(QFileInfo(path).fileName())) << startErrors[0].text.toStdString();
        EXPECT_TRUE(window->isVisible());
        // Without card_list.txt no categories load but the first category's ten cards do; without
        // fruit's list all five categories load and no cards do. The designed card stays either
        // way.
        EXPECT_EQ(page->cmb_lb->count(), c.categories);
        EXPECT_EQ(page->lst_js->count(), c.cards);
        EXPECT_EQ(card(), QStringLiteral("1|1|苹果|Apple|píng guǒ "));
    }
}

TEST_F(PictureCardsPageTest, TheNameLeadsBackToThePagesMenuEntry)
{
    start();
    // HoverItem is shared navigation state, set to another value first so the change to the page's
    // own entry can be seen.
    HoverItem() = QStringLiteral("0");
    click(QStringLiteral("lbl_tpmc"));
    EXPECT_EQ(HoverItem(), QStringLiteral("11"));
    EXPECT_EQ(window->findChild<Notebook*>(QStringLiteral("Notebook1"))->activePage(), QStringLiteral("ktsz"));
    EXPECT_EQ(card(), QStringLiteral("1|1|苹果|Apple|píng guǒ "));
}

} // namespace
