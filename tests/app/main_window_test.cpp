/*
 * Drives MainWindow start-up and its controls through a temporary application folder that holds a
 * small content pack, along with the Splash that start-up and the about picture show. Each fixture
 * test writes option.ini as needed, then builds a fresh window with startWindow, which keeps the
 * message boxes shown while FormCreate runs so tests can assert on errors. Controls are found by
 * object name and checked by caption, combo box index, page or picture. pressCloseButton runs the
 * real event loop so the quit question can end it, and the splash tests rely on real timers and
 * deferred deletion.
 */
#include "app/main_window.h"
#include "app/splash.h"
#include "content/content_strings.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "settings/settings.h"
#include "widgets/named_bitmaps.h"
#include "support/message_boxes.h"
#include "support/temp_app_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Owns the window for as long as the test holds it, together with the boxes its start-up showed;
// the window is built along with the struct, but FormCreate runs only in startWindow.
struct StartedWindow {
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    QList<ShownMessageBox> errors;

    // Finds a descendant at any depth by object name and type; a wrong name or type gives null.
    template <typename T>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    // The box index does not follow the setting's numbers; StartupLanguageFollowsTheSetting lists
    // the pairs.
    int languageBoxItem() const { return control<QComboBox>("ComboBox1")->currentIndex(); }
};

StartedWindow startWindow()
{
    StartedWindow started;
    // The answerer lives only across FormCreate, so the list copied out holds just the boxes
    // start-up showed.
    MessageBoxAnswerer answerer;
    started.window->FormCreate();
    started.errors = answerer.shown();
    return started;
}

class MainWindowTest : public testing::Test {
protected:
    // Each test gets its own folder with the pack installed, so a setting written by one test
    // never reaches the next.
    void SetUp() override { folder.installTinyPack(); }
    void setLanguageSetting(const char* value) const
    {
        // Writes the [language] section with CRLF line ends; any window built afterwards reads it
        // during FormCreate.
        folder.write(QStringLiteral("option.ini"), QByteArray("[language]\r\nlanguage=") + value + "\r\n");
    }

    TempAppDir folder;
};

TEST_F(MainWindowTest, WithoutOptionFileStartsInEnglishWithDefaultVersion)
{
    // With no option.ini the window reports setting "3", shows box item 0 with English captions,
    // and opens on the smxx page.
    const StartedWindow started = startWindow();
    EXPECT_TRUE(started.errors.isEmpty());
    EXPECT_EQ(started.caption("lbl_ver"), QStringLiteral("4.51"));
    EXPECT_EQ(started.window->LanguageSetting(), QStringLiteral("3"));
    EXPECT_EQ(started.languageBoxItem(), 0);
    EXPECT_EQ(started.caption("lbl_hint"), QStringLiteral("Welcome to use Tonavo"));
    EXPECT_EQ(started.control<Notebook>("Notebook1")->activePage(), QStringLiteral("smxx"));
}

TEST_F(MainWindowTest, StartupLanguageFollowsTheSetting)
{
    struct Case {
        const char* value;
        int boxItem;
        const char* hint;
    };
    // Setting numbers and box items differ: "2" gives item 1, "4" item 2, "1" item 3 and "3" item
    // 0. A number that is no language, such as "7", leaves item 0 and the designed captions, yet
    // LanguageSetting still echoes it.
    const Case cases[] = {
        {"2", 1, "欢迎您使用Tonavo软件"},
        {"4", 2, "歡迎您使用Tonavo軟體"},
        {"1", 3, "Tonavoへようこそ"},
        {"3", 0, "Welcome to use Tonavo"},
        // Not a language: the designed captions stay.
        {"7", 0, "Wellcome to use Tonavo"},
    };
    for (const Case& c : cases) {
        // Each round writes its setting before building its own window, so rounds do not share
        // state.
        setLanguageSetting(c.value);
        const StartedWindow started = startWindow();
        EXPECT_TRUE(started.errors.isEmpty()) << c.value;
        EXPECT_EQ(started.languageBoxItem(), c.boxItem) << c.value;
        EXPECT_EQ(started.caption("lbl_hint"), QString::fromUtf8(c.hint)) << c.value;
        EXPECT_EQ(started.window->LanguageSetting(), QLatin1String(c.value));
    }
}

TEST_F(MainWindowTest, SettingThatIsNotANumberIsReportedAndStartUpGoesOn)
{
    setLanguageSetting("two");
    // Written as UTF-16 so the test can see that content loading still happens after the bad
    // setting is reported.
    folder.write(QStringLiteral("data/xxnr/3500.txt"), utf16File(QStringLiteral("的一是")));
    const StartedWindow started = startWindow();
    // Exactly one Critical box, quoting the bad value in single quotes; the captions stay as
    // designed.
    ASSERT_EQ(started.errors.size(), 1);
    EXPECT_EQ(started.errors[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(started.errors[0].text.contains(QStringLiteral("'two'")));
    EXPECT_EQ(contentStrings().CommonCharacters, QStringLiteral("的一是"));
    EXPECT_EQ(started.caption("lbl_hint"), QStringLiteral("Wellcome to use Tonavo"));
}

TEST_F(MainWindowTest, MissingLanguageFileIsReportedByName)
{
    setLanguageSetting("2");
    // Removed before start-up, so the load fails inside FormCreate; the box must name the file and
    // the language box falls back to item 0.
    QFile::remove(folder.path() + QStringLiteral("language/Simplified Chinese.ini"));
    const StartedWindow started = startWindow();
    ASSERT_EQ(started.errors.size(), 1);
    EXPECT_TRUE(started.errors[0].text.contains(QStringLiteral("Simplified Chinese.ini")));
    EXPECT_EQ(started.languageBoxItem(), 0);
}

// Captions and content are text from files: markup in them shows as written.
TEST_F(MainWindowTest, EveryLabelShowsPlainText)
{
    QFile language(folder.path() + QStringLiteral("language/English.ini"));
    ASSERT_TRUE(language.open(QIODevice::Append));
    // Appends a caption full of markup to the English file that default start-up loads.
    language.write("lblRecord.Caption =<b>Record</b> <img src=\"x.png\">\n");
    language.close();

    const StartedWindow started = startWindow();
    EXPECT_TRUE(started.errors.isEmpty());
    EXPECT_EQ(started.caption("lblRecord"), QStringLiteral("<b>Record</b> <img src=\"x.png\">"));
    const QList<QLabel*> labels = started.window->findChildren<QLabel*>();
    // Requiring more than 100 labels keeps a search that finds none from passing the loop below
    // with no checks.
    ASSERT_GT(labels.size(), 100);
    for (const QLabel* label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString() << " " << label->text().toStdString();
}

TEST_F(MainWindowTest, LanguageBoxSwitchesCaptionsAndStoresTheChoice)
{
    const StartedWindow started = startWindow();
    auto* box = started.control<QComboBox>("ComboBox1");
    // One step down from item 0 picks item 1, which stores setting "2" and switches the captions
    // at once.
    QTest::keyClick(box, Qt::Key_Down);

    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(started.caption("lbl_hint"), QStringLiteral("欢迎您使用Tonavo软件"));
    EXPECT_EQ(readSetting(Setting::Language, QString()), QStringLiteral("2"));
    // The hover hints keep the language of start-up.
    EXPECT_EQ(started.window->LanguageSetting(), QStringLiteral("3"));
}

TEST_F(MainWindowTest, LanguageBoxWithMissingFileReportsAndWritesNothing)
{
    const StartedWindow started = startWindow();
    // Removed after start-up, so only the switch can meet the missing file, and a fresh answerer
    // catches just that box.
    QFile::remove(folder.path() + QStringLiteral("language/Simplified Chinese.ini"));
    MessageBoxAnswerer answerer;
    QTest::keyClick(started.control<QComboBox>("ComboBox1"), Qt::Key_Down);

    ASSERT_EQ(answerer.shown().size(), 1);
    EXPECT_TRUE(answerer.shown()[0].text.contains(QStringLiteral("Simplified Chinese.ini")));
    // Getting the "none" default back shows that no language value was written.
    EXPECT_EQ(readSetting(Setting::Language, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(started.caption("lbl_hint"), QStringLiteral("Welcome to use Tonavo"));
}

// Presses and releases the close button inside the application's own
// message loop, answering the quit question; the result is the exit code
// the loop ended with, or -1 if the program went on.
int pressCloseButton(MainWindow& window, QMessageBox::StandardButton answer, QList<ShownMessageBox>* shown)
{
    MessageBoxAnswerer answerer(answer);
    // Queued at zero delay so the press runs once exec has started; the quit question then opens
    // inside the running loop.
    QTimer::singleShot(0, &window, [&] {
        auto* close = window.findChild<Picture*>(QStringLiteral("img_close"));
        QTest::mousePress(close, Qt::LeftButton);
        QTest::mouseRelease(close, Qt::LeftButton);
        // If the program has not ended the loop within 200 ms of the release, this ends it with
        // -1.
        QTimer::singleShot(200, &window, [] { QApplication::exit(-1); });
    });
    const int code = QApplication::exec();
    *shown = answerer.shown();
    return code;
}

TEST_F(MainWindowTest, QuitQuestionNoKeepsRunningYesEndsTheLoop)
{
    StartedWindow started = startWindow();
    QList<ShownMessageBox> shown;

    // Answering No leaves the loop to the -1 timer; after the release the close picture shows the
    // gb1 bitmap.
    EXPECT_EQ(pressCloseButton(*started.window, QMessageBox::No, &shown), -1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Question"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Are you sure you want to quit?"));
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(started.control<Picture>("img_close")->picture().toImage(), NamedBitmap("gb1").toImage());

    // Answering Yes must end the loop with 0 before the timer fires.
    EXPECT_EQ(pressCloseButton(*started.window, QMessageBox::Yes, &shown), 0);
}

TEST_F(MainWindowTest, CreationClosesTheSplash)
{
    Splash splash;
    splash.show();
    // The window gets the splash at construction and hides it during FormCreate.
    MainWindow window(&splash);
    window.FormCreate();
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashTest, PlacementRoundsHalvesToEven)
{
    // With 1920x1080 giving (636, 306), the points fit centring a 648x468 picture: 1023 leaves
    // 375, half 187.5, rounded to even 188; 1025 leaves 377, half 188.5, also 188; 767 leaves 299,
    // half 149.5, giving 150.
    EXPECT_EQ(splashOrigin({1023, 768}), QPoint(188, 150));
    EXPECT_EQ(splashOrigin({1025, 769}), QPoint(188, 150));
    EXPECT_EQ(splashOrigin({1024, 767}), QPoint(188, 150));
    EXPECT_EQ(splashOrigin({1920, 1080}), QPoint(636, 306));
}

TEST(SplashTest, ClickCloses)
{
    Splash splash;
    splash.show();
    QTest::mouseClick(splash.findChild<Picture*>(QStringLiteral("TntImage1")), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashTest, TimerClosesAtTheSixthTickAndRestartsTheCount)
{
    // SplashTicks is a count shared by all splashes; resetting it keeps earlier tests from
    // shifting when the sixth tick comes.
    SplashTicks() = 0;
    Splash splash;
    splash.show();
    // At 4.5 s the splash is still up; within 4 s more it must close, and the count is left at 1
    // rather than carried on.
    QTest::qWait(4500);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 4000));
    EXPECT_EQ(SplashTicks(), 1);
}

} // namespace

namespace {

// English captions are longer: the pages make room for them; Japanese
// leaves the controls where the last language put them.
TEST_F(MainWindowTest, LanguageActionsLetThePagesMakeRoomForTheirCaptions)
{
    const StartedWindow started = startWindow();
    auto* mode = started.control<QWidget>("radio_pyzh1");
    auto* field = started.control<QWidget>("hsk_py");

    // The geometry after menu_21Click is the Chinese reference that the later steps measure
    // against.
    started.window->menu_21Click();
    const QRect chineseMode = mode->geometry();
    const QRect chineseField = field->geometry();

    // menu_23Click moves radio_pyzh1 left and moves hsk_py right while pulling in its right edge.
    started.window->menu_23Click();
    EXPECT_LT(mode->x(), chineseMode.x());
    EXPECT_GT(field->x(), chineseField.x());
    EXPECT_LT(field->geometry().right(), chineseField.right());

    const QRect englishField = field->geometry();
    // menu_24Click keeps hsk_py exactly where the previous language left it.
    started.window->menu_24Click();
    EXPECT_EQ(field->geometry(), englishField);

    // menu_22Click restores both controls to the reference and sets the box to item 2.
    started.window->menu_22Click();
    EXPECT_EQ(mode->geometry(), chineseMode);
    EXPECT_EQ(field->geometry(), chineseField);
    EXPECT_EQ(started.languageBoxItem(), 2);
}

} // namespace

namespace {

TEST_F(MainWindowTest, AboutButtonShowsTheSplashModallyUntilClicked)
{
    const StartedWindow started = startWindow();
    // The about picture opens a Splash as the active modal widget; the QPointer turns null once
    // that splash is deleted.
    QTest::mouseClick(started.control<Picture>("Img_about"), Qt::LeftButton);
    QPointer<Splash> about = qobject_cast<Splash*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());

    // Clicked at once, while it is still being shown: it closes and goes.
    QTest::mouseClick(about->findChild<Picture*>(QStringLiteral("TntImage1")), Qt::LeftButton);
    // The pointer is tested first because the splash may already be gone.
    EXPECT_FALSE(about && about->isVisible());
    // Runs pending deleteLater calls so the test sees the splash deleted, not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

namespace {

TEST_F(MainWindowTest, WindowButtonsShowTheirStatesAndToggleTheSize)
{
    const StartedWindow started = startWindow();
    MainWindow& window = *started.window;
    window.showOnScreen();
    auto* size = started.control<Picture>("img_zdh");
    const auto shows = [](Picture* picture, const char* name) {
        return picture->picture().toImage() == NamedBitmap(QLatin1String(name)).toImage();
    };

    // A plain move with no button, sent straight to the picture, makes it show the zdh5 bitmap.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), size->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(size, &move);
    EXPECT_TRUE(shows(size, "zdh5"));

    // The first click leaves the window unmaximised at NormalSize, shows zdh3 and places the close
    // button 42 pixels short of the right edge; a second click shows zdh2.
    QTest::mouseClick(size, Qt::LeftButton);
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.size(), MainWindow::NormalSize);
    EXPECT_TRUE(shows(size, "zdh3"));
    EXPECT_EQ(started.control<Picture>("img_close")->x(), MainWindow::NormalSize.width() - 42);

    QTest::mouseClick(size, Qt::LeftButton);
    EXPECT_TRUE(shows(size, "zdh2"));
}

} // namespace
