#include "app/main_window.h"

#include "app/splash.h"
#include "app/audio_setup.h"
#include "widgets/recording_panel.h"
#include "characters/hsk_page.h"
#include "characters/picture_cards_page.h"
#include "characters/pinyin_conversion_page.h"
#include "characters/reading_corner_page.h"
#include "characters/single_characters_page.h"
#include "characters/writing_page.h"
#include "content/content_strings.h"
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
#include "pronunciation/exercises_page.h"
#include "pronunciation/finals_page.h"
#include "pronunciation/initials_page.h"
#include "pronunciation/sound_study_page.h"
#include "pronunciation/syllable_table_page.h"
#include "settings/settings.h"
#include "shell/navigation_state.h"
#include "shell/section_menu.h"
#include "shell/window_frame.h"
#include "widgets/hover_button.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// The version plate sits just above the tool bar.
constexpr int VersionPlateHeight = 30;

// The size button shows what it will do: restore a full-size window, or
// fill the screen with a restored one.
const HoverButton::Looks RestoreLooks{QStringLiteral("zdh2"), QStringLiteral("zdh5"), QStringLiteral("zdh1")};
const HoverButton::Looks FillLooks{QStringLiteral("zdh3"), QStringLiteral("zdh6"), QStringLiteral("zdh4")};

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

    img_zhx = new HoverButton(QStringLiteral("img_zhx"),
                              {QStringLiteral("zhx1"), QStringLiteral("zxh3"), QStringLiteral("zhx2")},
                              QStringLiteral("Minimize"), this);
    img_zdh = new HoverButton(QStringLiteral("img_zdh"), RestoreLooks, QStringLiteral("Maximum"), this);
    img_close = new HoverButton(QStringLiteral("img_close"),
                                {QStringLiteral("gb1"), QStringLiteral("gb3"), QStringLiteral("gb2")},
                                QStringLiteral("Close"), this);

    sectionMenu_ = new SectionMenu(this, Notebook1, lbl_hint, [this] { return LanguageSetting(); });
    panel_ld = new RecordingPanel(this);
    bindPages();
    // The version text lies on the menu's version plate; the recording
    // panel floats over everything else.
    TntLabel10->raise();
    lbl_ver->raise();
    panel_ld->raise();
}

QList<Page*> MainWindow::pages() const
{
    return Notebook1->findChildren<Page*>(Qt::FindDirectChildrenOnly);
}

// The record buttons open the recording panel; a page may ask for one of
// the menu's entries.
void MainWindow::bindPages()
{
    for (Page* page : pages()) {
        connect(page, &Page::menuEntryWanted, sectionMenu_, &SectionMenu::chooseEntry);
        if (auto* soundPage = qobject_cast<SoundStudyPage*>(page))
            connect(soundPage, &SoundStudyPage::recordButtonClicked, panel_ld, &RecordingPanel::imgShengmuClick);
    }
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
    connect(MouseEvents::of(img_zhx), &MouseEvents::released, this, &MainWindow::showMinimized);
    connect(MouseEvents::of(img_zdh), &MouseEvents::clicked, this, &MainWindow::img_zdhClick);
    connect(MouseEvents::of(img_close), &MouseEvents::released, this, &MainWindow::ConfirmQuit);
    connect(sectionMenu_, &SectionMenu::aboutClicked, this, &MainWindow::showAbout);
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

    CharacterPosition() = 1;
    HoverItem() = QStringLiteral("0");
    OpenLevel() = QStringLiteral("1");

    LoadContentStringsOnFirstUse();
    for (Page* page : pages())
        runGuarded(this, [page] { page->startUp(); });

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
    img_zhx->move(w - 96, 12);
    img_zdh->move(w - 69, 12);
    img_close->move(w - 42, 12);
    ComboBox1->move(w - 195, 12);
    lbl_hint->move(lbl_hint->x(), h - 25);
    sectionMenu_->followWindowHeight(h - 36, plateTop);
    TntLabel10->move(TntLabel10->x(), plateTop + 8);
    lbl_ver->move(lbl_ver->x(), plateTop + 8);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        img_zdh->setLooks(isFullSize() ? RestoreLooks : FillLooks);
    QWidget::changeEvent(event);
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
    sectionMenu_->fitCaptions();
    fitText(TntLabel10, designFont(QStringLiteral("Arial"), 13));
    for (Page* page : pages())
        page->languageSwitched(language);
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
    for (HoverButton* button : {img_zhx, img_zdh, img_close})
        button->showRest();
}

void MainWindow::Imgd12MouseMove()
{
    img_zhx->showRest();
    img_close->showRest();
}

// The window counts as maximised while it is maximised or minimised.
bool MainWindow::isFullSize() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
}

void MainWindow::img_zdhClick()
{
    if (windowState() & Qt::WindowMaximized) {
        showNormal();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, NormalSize, screen));
    } else {
        showOnScreen();
    }
}

void MainWindow::ConfirmQuit()
{
    // Ending the message loop ends the program; the window is destroyed
    // when it returns.
    if (askYesNo(this, QStringLiteral("Question"), quitQuestionFor(systemDefaultLanguageId())))
        QApplication::exit(0);
}

// Modal without a nested event loop: a click while the box is still being
// shown closes it for good, and the box goes with its closing.
void MainWindow::showAbout()
{
    auto* about = new Splash(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->placeOnScreen();
    about->show();
}
