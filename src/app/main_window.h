#pragma once

#include "i18n/languages.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class RecordingPanel;
class SectionMenu;
class WindowFrame;
class Notebook;
class Page;
class HoverButton;
class Picture;
class Splash;

// The main window: the course's pages, the language box, the status line
// and the window buttons.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The designed client area.
    static constexpr QSize DesignedSize{1016, 709};
    // The size of the restored window.
    static constexpr QSize NormalSize{800, 600};

    explicit MainWindow(Splash* splash = nullptr);
    ~MainWindow() override;

    // The creation sequence every page relies on.
    void FormCreate();
    // Shows the window maximised over the whole screen.
    void showOnScreen();

    // The setting value of the interface language as read at start-up or
    // chosen in the options; selects the hover hints.
    QString LanguageSetting() const;
    // The language last switched to.
    Language InterfaceLanguage() const;

    // The language actions.
    void SwitchLanguage(Language language);
    void menu_21Click();
    void menu_22Click();
    void menu_23Click();
    void menu_24Click();

    void ConfirmQuit();
    void showAbout();

    RecordingPanel* recordingPanel() const { return panel_ld; }
    SectionMenu* sectionMenu() const { return sectionMenu_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildLanguageActions();
    void connectHandlers();
    void bindPages();
    QList<Page*> pages() const;

    void readStartupSettings();
    void switchToStartupLanguage();
    void closeSplash();
    void FormDestroy();
    void FormResize();

    void TntComboBox2Change(int item);
    bool isFullSize() const;
    void Imgd11MouseMove();
    void Imgd11MouseDown(Qt::MouseButton button);
    void Imgd12MouseMove();
    void resetWindowButtons();
    void img_zdhClick();

    Splash* splash_;

    Notebook* Notebook1;
    QLabel* TntLabel10;
    QLabel* lbl_ver;
    QComboBox* ComboBox1;
    QLineEdit* yy;
    QLabel* lbl_hint;
    HoverButton* img_zhx;
    HoverButton* img_zdh;
    HoverButton* img_close;
    QMenu* TntPopupMenu1;
    QAction* menu_21;
    QAction* menu_22;
    QAction* menu_23;
    QAction* menu_24;
    RecordingPanel* panel_ld;
    SectionMenu* sectionMenu_;
    WindowFrame* frame_;
};
