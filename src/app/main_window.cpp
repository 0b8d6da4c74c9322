#include "app/main_window.h"

#include "app/splash.h"
#include "app/audio_setup.h"
#include "widgets/recording_panel.h"
#include "characters/hsk_page.h"
#include "characters/picture_cards.h"
#include "characters/picture_cards_page.h"
#include "characters/pinyin_conversion_page.h"
#include "characters/reading_corner_page.h"
#include "characters/single_characters_page.h"
#include "characters/writing_page.h"
#include "content/app_dir.h"
#include "content/content_strings.h"
#include "content/text_readers.h"
#include "i18n/apply_language.h"
#include "lessons/dialogues_page.h"
#include "lessons/lessons_page.h"
#include "online/account_page.h"
#include "online/dictionary_page.h"
#include "platform/dialogs/message_box.h"
#include "platform/widgets/controls.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/locale/system_language.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/string_grid.h"
#include "pinyin/pinyin_grid.h"
#include "pinyin/pinyin_tables.h"
#include "pronunciation/exercises_page.h"
#include "pronunciation/finals_page.h"
#include "pronunciation/initials_page.h"
#include "pronunciation/syllable_table_page.h"
#include "settings/settings.h"
#include "widgets/named_bitmaps.h"
#include "shell/navigation_state.h"
#include "shell/section_menu.h"
#include "shell/window_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// The version plate sits just above the tool bar.
constexpr int VersionPlateHeight = 30;

// The background pictures of the pages after the first, which follow its width.
const char* const FollowingBackgrounds[] = {"img1", "Img2", "img5", "img4", "img6", "img7", "img8",
                                            "img9", "Img10", "img11", "img12", "imgdh", "img_zh"};

Picture* createButtonPicture(const QString& name, const QString& bitmap, const QString& tip, QWidget* parent)
{
    auto* picture = new Picture(name, parent);
    picture->setPicture(NamedBitmap(bitmap));
    picture->resize(picture->picture().size());
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(tip);
    return picture;
}

QString quitQuestionFor(int systemLanguageId)
{
    if (systemLanguageId == LanguageId::TraditionalChinese)
        return QStringLiteral("你确信要退出吗??");
    if (systemLanguageId == LanguageId::SimplifiedChinese)
        return QStringLiteral("你确信要退出吗?");
    return QStringLiteral("Are you sure you want to quit?");
}

} // namespace

MainWindow::MainWindow(Splash* splash) : QWidget(nullptr, Qt::FramelessWindowHint), splash_(splash)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tonavo"));
    buildControls();
    buildLanguageActions();
    connectHandlers();
}

MainWindow::~MainWindow()
{
    FormDestroy();
}

void MainWindow::buildControls()
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    resize(DesignedSize);

    frame_ = new WindowFrame(this);
    Notebook1 = new Notebook(QStringLiteral("Notebook1"), this);
    for (Page* page : std::initializer_list<Page*>{
             new InitialsPage(Notebook1), new FinalsPage(Notebook1), new SingleCharactersPage(Notebook1),
             new WritingPage(Notebook1), new HskPage(Notebook1), new PinyinConversionPage(Notebook1),
             new ReadingCornerPage(Notebook1), new ExercisesPage(Notebook1), new PictureCardsPage(Notebook1),
             new DictionaryPage(Notebook1), new LessonsPage(Notebook1), new DialoguesPage(Notebook1),
             new AccountPage(Notebook1), new SyllableTablePage(Notebook1)})
        Notebook1->addPage(page, page->caption());
    Notebook1->setActivePage(QStringLiteral("smxx"));

    TntLabel10 = createLabel(QStringLiteral("TntLabel10"), QStringLiteral("Version:"), this, designFont(QStringLiteral("Arial"), 13));
    lbl_ver = createLabel(QStringLiteral("lbl_ver"), QString(), this, designFont(QStringLiteral("Arial"), 13));
    TntLabel10->setGeometry(40, 0, 70, 18);
    lbl_ver->setGeometry(112, 0, 60, 18);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(languageBoxItems());
    ComboBox1->setFont(designFont(QStringLiteral("MS Song"), 16));
    ComboBox1->setView(new QListView(ComboBox1));
    ComboBox1->setStyleSheet(QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: white; }"));
    ComboBox1->setGeometry(603, 12, 94, 22);

    yy = new QLineEdit(this);
    yy->setObjectName(QStringLiteral("yy"));
    yy->hide();

    lbl_hint = createLabel(QStringLiteral("lbl_hint"), QStringLiteral("Wellcome to use Tonavo"), this,
                           designFont(QStringLiteral("MS Song"), 16));
    setTextColour(lbl_hint, QColor(0x7a, 0x8a, 0x9e));
    lbl_hint->setGeometry(16, 0, 420, 20);

    img_zhx = createButtonPicture(QStringLiteral("img_zhx"), QStringLiteral("zhx1"), QStringLiteral("Minimize"), this);
    img_zdh = createButtonPicture(QStringLiteral("img_zdh"), QStringLiteral("zdh2"), QStringLiteral("Maximum"), this);
    img_close = createButtonPicture(QStringLiteral("img_close"), QStringLiteral("gb1"), QStringLiteral("Close"), this);

    sectionMenu_ = new SectionMenu(this, Notebook1, lbl_hint, [this] { return LanguageSetting(); });
    panel_ld = new RecordingPanel(this);
    bindPages();
    // The version text lies on the menu's version plate; the recording
    // panel floats over everything else.
    TntLabel10->raise();
    lbl_ver->raise();
    panel_ld->raise();
    img_help = findChild<Picture*>(QStringLiteral("img_help"));
    Img_about = findChild<Picture*>(QStringLiteral("Img_about"));

}

// The pages' own set-up when their menu entry is chosen, and their record
// buttons.
void MainWindow::bindPages()
{
    auto* initials = findChild<InitialsPage*>();
    auto* finals = findChild<FinalsPage*>();
    for (SoundStudyPage* page : std::initializer_list<SoundStudyPage*>{initials, finals})
        page->setRecordButtonAction([this] { panel_ld->imgShengmuClick(); });
    sectionMenu_->setEntrySetUp(QStringLiteral("Img_smxx"),
                                [this, initials] { runGuarded(this, [initials] { initials->TntStringGrid1Click(); }); });
    sectionMenu_->setEntrySetUp(QStringLiteral("Img_ymxx"),
                                [this, finals] { runGuarded(this, [finals] { finals->TntStringGrid2Click(); }); });
    // The card's name leads back to the page's menu entry.
    connect(MouseEvents::of(findChild<PictureCardsPage*>()->lbl_tpmc), &MouseEvents::clicked, sectionMenu_,
            [this] { sectionMenu_->chooseEntry(QStringLiteral("Img_ktsz")); });
    auto* exercises = findChild<ExercisesPage*>();
    sectionMenu_->setEntrySetUp(QStringLiteral("img_pylx"),
                                [this, exercises] { runGuarded(this, [exercises] { exercises->img_pylxClick(); }); });
    auto* reading = findChild<ReadingCornerPage*>();
    sectionMenu_->setEntrySetUp(QStringLiteral("Img_kyyd"), [reading] { reading->Img_kyydClick(); });
}

void MainWindow::buildLanguageActions()
{
    // The language actions live in a menu that is never shown; the language
    // box, the options and start-up run them.
    TntPopupMenu1 = new QMenu(this);
    TntPopupMenu1->setObjectName(QStringLiteral("TntPopupMenu1"));
    auto addAction = [this](const QString& name, const QString& caption) {
        QAction* action = TntPopupMenu1->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    menu_21 = addAction(QStringLiteral("menu_21"), QStringLiteral("chinese(gb)"));
    menu_22 = addAction(QStringLiteral("menu_22"), QStringLiteral("chinese(big5)"));
    menu_23 = addAction(QStringLiteral("menu_23"), QStringLiteral("english"));
    menu_24 = addAction(QStringLiteral("menu_24"), QStringLiteral("japanese"));
}

void MainWindow::connectHandlers()
{
    connect(menu_21, &QAction::triggered, this, guarded(this, [this] { menu_21Click(); }));
    connect(menu_22, &QAction::triggered, this, guarded(this, [this] { menu_22Click(); }));
    connect(menu_23, &QAction::triggered, this, guarded(this, [this] { menu_23Click(); }));
    connect(menu_24, &QAction::triggered, this, guarded(this, [this] { menu_24Click(); }));
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int item) { runGuarded(this, [this, item] { TntComboBox2Change(item); }); });

    MouseEvents* title = MouseEvents::of(frame_->Imgd11);
    connect(title, &MouseEvents::moved, this, &MainWindow::Imgd11MouseMove);
    connect(title, &MouseEvents::pressed, this, &MainWindow::Imgd11MouseDown);
    connect(title, &MouseEvents::doubleClicked, this, &MainWindow::img_zdhClick);
    MouseEvents* titleMiddle = MouseEvents::of(frame_->Imgd13);
    connect(titleMiddle, &MouseEvents::moved, this, &MainWindow::resetWindowButtons);
    connect(titleMiddle, &MouseEvents::doubleClicked, this, &MainWindow::img_zdhClick);
    connect(MouseEvents::of(frame_->Img21), &MouseEvents::moved, sectionMenu_, &SectionMenu::hoverToolBar);
    connect(MouseEvents::of(frame_->Imgd12), &MouseEvents::moved, this, &MainWindow::Imgd12MouseMove);
    MouseEvents* minimise = MouseEvents::of(img_zhx);
    connect(minimise, &MouseEvents::moved, this, &MainWindow::img_zhxMouseMove);
    connect(minimise, &MouseEvents::pressed, this, &MainWindow::img_zhxMouseDown);
    connect(minimise, &MouseEvents::released, this, &MainWindow::img_zhxMouseUp);
    MouseEvents* size = MouseEvents::of(img_zdh);
    connect(size, &MouseEvents::moved, this, &MainWindow::img_zdhMouseMove);
    connect(size, &MouseEvents::pressed, this, &MainWindow::img_zdhMouseDown);
    connect(size, &MouseEvents::clicked, this, &MainWindow::img_zdhClick);
    connect(size, &MouseEvents::released, this, &MainWindow::img_zdhMouseUp);
    MouseEvents* close = MouseEvents::of(img_close);
    connect(close, &MouseEvents::moved, this, &MainWindow::img_closeMouseMove);
    connect(close, &MouseEvents::pressed, this, &MainWindow::img_closeMouseDown);
    connect(close, &MouseEvents::released, this, &MainWindow::img_closeMouseUp);
    connect(MouseEvents::of(Img_about), &MouseEvents::clicked, this, &MainWindow::showAbout);
}

// ---------------------------------------------------------------- creation

void MainWindow::FormCreate()
{
    // The designed font has variable pitch; restoring from maximised centres
    // the window (the frame's size toggle does that).
    QFont windowFont = font();
    windowFont.setFixedPitch(false);
    setFont(windowFont);

    OpenAudio(this, panel_ld);

    runGuarded(this, [this] { readStartupSettings(); });
    runGuarded(this, [this] { switchToStartupLanguage(); });
    img_help->setPicture(NamedBitmap(QStringLiteral("help1")));

    CharacterPosition() = 1;
    HoverItem() = QStringLiteral("0");
    OpenLevel() = QStringLiteral("1");

    sizePageBackgrounds();

    fillPinyinGrid(findChild<StringGrid*>(QStringLiteral("TntStringGrid1")), toStringList(InitialsTable), 2);
    findChild<StringGrid*>(QStringLiteral("TntStringGrid1"))->setCurrentCell(0, 0);
    // Here the initials page shows its first initial.
    fillPinyinGrid(findChild<StringGrid*>(QStringLiteral("StringGrid1")), syllableGroupKeys(), 2);
    fillPinyinGrid(findChild<StringGrid*>(QStringLiteral("TntStringGrid2")), toStringList(FinalsTable), 3);

    LoadContentStringsOnFirstUse();

    loadPictureCardLists();
    for (Page* page : Notebook1->findChildren<Page*>(Qt::FindDirectChildrenOnly))
        runGuarded(this, [page] { page->startUp(); });
    // Here the update check runs when [start] update asks for it. (The
    // exercises page's slots and speakers are made with the page itself.)

    closeSplash();
}

void MainWindow::readStartupSettings()
{
    const QString language = readSetting(Setting::Language, QStringLiteral("3"));
    const QString version = readSetting(Setting::Version, QStringLiteral("4.51"));
    lbl_ver->setText(version);
    yy->setText(language);
}

void MainWindow::switchToStartupLanguage()
{
    const int value = settingToInt(LanguageSetting());
    if (const std::optional<Language> language = mainWindowLanguageForSetting(value, systemDefaultLanguageId()))
        SwitchLanguage(*language);
}

// The categories, the first of them selected, and the cards of the first
// category; each list that is missing is reported on its own.
void MainWindow::loadPictureCardLists()
{
    auto* cards = findChild<PictureCardsPage*>();
    runGuarded(this, [cards] {
        cards->cmb_lb->addItems(LoadLineList(categoryListPath()));
        cards->cmb_lb->setCurrentIndex(0);
    });
    runGuarded(this, [cards] {
        cards->lst_js->addItems(LoadLineList(AppDir() + QStringLiteral("data\\picture\\fruit\\fruit-list.txt")));
    });
}

void MainWindow::sizePageBackgrounds()
{
    Picture* first = findChild<Picture*>(QStringLiteral("img0"));
    first->resize(width() - 220, Notebook1->height());
    for (const char* name : FollowingBackgrounds) {
        if (auto* background = findChild<Picture*>(QLatin1String(name)))
            background->resize(first->width(), background->height());
    }
}

void MainWindow::closeSplash()
{
    if (splash_ && splash_->isVisible())
        splash_->close();
}

void MainWindow::showOnScreen()
{
    // Covering the screen first keeps the window full-size where no window
    // manager is there to maximise it.
    setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    showMaximized();
}

// ---------------------------------------------------------------- shutdown

void MainWindow::FormDestroy()
{
    // Here the dictionary worker's handle is closed.
    CloseAudio(panel_ld);
}

// ---------------------------------------------------------------- layout

void MainWindow::resizeEvent(QResizeEvent*)
{
    FormResize();
}

void MainWindow::closeEvent(QCloseEvent*)
{
    // Closed by the window system rather than by the close button: the
    // program ends as after the quit question's Yes.
    QApplication::exit(0);
}

void MainWindow::FormResize()
{
    const int w = width();
    const int h = height();
    frame_->layOut(size());
    const int toolBarTop = frame_->Img21->y();
    const int plateTop = toolBarTop - VersionPlateHeight - 5;

    Notebook1->setGeometry(frame_->Img201->width(), frame_->Imgd11->height(),
                           w - frame_->Img201->width() - frame_->Imgd12->width() + 5,
                           h - frame_->Imgd11->height() - frame_->Img21->height());
    for (Page* page : Notebook1->findChildren<Page*>(Qt::FindDirectChildrenOnly))
        page->background()->resize(Notebook1->width() + 5, Notebook1->height());
    img_zhx->move(w - 96, 12);
    img_zdh->move(w - 69, 12);
    img_close->move(w - 42, 12);
    ComboBox1->move(w - 195, 12);
    lbl_hint->move(lbl_hint->x(), h - 25);
    for (const ToolButton& button : ToolButtons) {
        Picture* picture = sectionMenu_->picture(button.image);
        picture->move(picture->x(), h - 36);
    }
    QWidget* plate = sectionMenu_->picture(QStringLiteral("Image23"));
    plate->move(plate->x(), plateTop);
    TntLabel10->move(TntLabel10->x(), plateTop + 8);
    lbl_ver->move(lbl_ver->x(), plateTop + 8);
    sectionMenu_->placeHeadersBelowOpenLevel();
    if (auto* frame = findChild<QWidget*>(QStringLiteral("Shape1")))
        frame->resize(frame->width(), plateTop - 70);
}

// ---------------------------------------------------------------- language

QString MainWindow::LanguageSetting() const
{
    return yy->text();
}

Language MainWindow::InterfaceLanguage() const
{
    return Language(ComboBox1->currentIndex());
}

void MainWindow::SwitchLanguage(Language language)
{
    ApplyLanguage(this, languageInfo(language).mainWindowFile, MenuItems::Include);
    ComboBox1->setCurrentIndex(int(language));
    applyLanguageLayout(language);
    for (Page* page : Notebook1->findChildren<Page*>(Qt::FindDirectChildrenOnly))
        page->languageSwitched(language);
}

// Each language has room for different caption widths on the conversion,
// HSK and writing pages.
void MainWindow::applyLanguageLayout(Language language)
{
    if (language == Language::Japanese)
        return;
    const bool english = language == Language::English;
    if (auto* radio = findChild<QWidget*>(QStringLiteral("radio_pyzh1")))
        radio->move(english ? 2 : 24, radio->y());
    for (const char* name : {"hsk_xh", "hsk_py", "hsk_cx", "hsk_english"}) {
        if (auto* field = findChild<QWidget*>(QLatin1String(name)))
            field->setGeometry(english ? 128 : 60, field->y(), english ? 176 : 245, field->height());
    }
    if (auto* lessons = findChild<QComboBox*>(QStringLiteral("TntComboBox1")); lessons && english) {
        lessons->clear();
        for (int lesson = 1; lesson <= 10; ++lesson)
            lessons->addItem(QStringLiteral("Lesson %1").arg(lesson));
        lessons->setCurrentIndex(0);
    }
}

void MainWindow::menu_21Click()
{
    SwitchLanguage(Language::SimplifiedChinese);
}

void MainWindow::menu_22Click()
{
    SwitchLanguage(Language::TraditionalChinese);
}

void MainWindow::menu_23Click()
{
    SwitchLanguage(Language::English);
}

void MainWindow::menu_24Click()
{
    SwitchLanguage(Language::Japanese);
}

void MainWindow::TntComboBox2Change(int item)
{
    const Language language = Language(item);
    SwitchLanguage(language);
    writeSetting(Setting::Language, languageInfo(language).settingValue);
}

// ---------------------------------------------------------------- window size

// The pointer over the title resets the window buttons and the menu's
// hover feedback; a press with the left button drags the window.
void MainWindow::Imgd11MouseMove()
{
    resetWindowButtons();
    sectionMenu_->resetOnTitle();
}

void MainWindow::Imgd11MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
}

void MainWindow::resetWindowButtons()
{
    img_zhx->setPicture(NamedBitmap(QStringLiteral("zhx1")));
    img_zdh->setPicture(NamedBitmap(isFullSize() ? QStringLiteral("zdh2") : QStringLiteral("zdh3")));
    img_close->setPicture(NamedBitmap(QStringLiteral("gb1")));
}

void MainWindow::Imgd12MouseMove()
{
    img_zhx->setPicture(NamedBitmap(QStringLiteral("zhx1")));
    img_close->setPicture(NamedBitmap(QStringLiteral("gb1")));
}

// The window counts as maximised while it is maximised or minimised.
bool MainWindow::isFullSize() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
}

void MainWindow::img_zhxMouseMove()
{
    img_zhx->setPicture(NamedBitmap(QStringLiteral("zxh3")));
}

void MainWindow::img_zhxMouseDown()
{
    img_zhx->setPicture(NamedBitmap(QStringLiteral("zhx2")));
}

void MainWindow::img_zhxMouseUp()
{
    img_zhx->setPicture(NamedBitmap(QStringLiteral("zhx1")));
    showMinimized();
}

void MainWindow::img_zdhMouseMove()
{
    img_zdh->setPicture(NamedBitmap(isFullSize() ? QStringLiteral("zdh5") : QStringLiteral("zdh6")));
}

void MainWindow::img_zdhMouseDown()
{
    img_zdh->setPicture(NamedBitmap(isFullSize() ? QStringLiteral("zdh1") : QStringLiteral("zdh4")));
}

void MainWindow::img_zdhClick()
{
    if (windowState() & Qt::WindowMaximized) {
        img_zdh->setPicture(NamedBitmap(QStringLiteral("ZDH3")));
        showNormal();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, NormalSize, screen));
    } else {
        img_zdh->setPicture(NamedBitmap(QStringLiteral("ZDH2")));
        showOnScreen();
    }
}

void MainWindow::img_zdhMouseUp()
{
    img_zdh->setPicture(NamedBitmap(isFullSize() ? QStringLiteral("zdh2") : QStringLiteral("zdh3")));
}

// ---------------------------------------------------------------- quitting

void MainWindow::img_closeMouseMove()
{
    img_close->setPicture(NamedBitmap(QStringLiteral("gb3")));
}

void MainWindow::img_closeMouseDown()
{
    img_close->setPicture(NamedBitmap(QStringLiteral("gb2")));
}

void MainWindow::img_closeMouseUp()
{
    img_close->setPicture(NamedBitmap(QStringLiteral("gb1")));
    ConfirmQuit();
}

void MainWindow::ConfirmQuit()
{
    // Ending the message loop ends the program; the window is destroyed
    // when it returns.
    if (askYesNo(this, QStringLiteral("Question"), quitQuestionFor(systemDefaultLanguageId())))
        QApplication::exit(0);
}

void MainWindow::showAbout()
{
    auto* about = new Splash(this);
    about->placeOnScreen();
    about->exec();
}
