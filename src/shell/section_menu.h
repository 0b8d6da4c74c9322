#pragma once

#include "shell/menu_rules.h"
#include "shell/menu_tables.h"

#include <QObject>

#include <functional>

class Notebook;
class Picture;
class QLabel;
class QWidget;

// The section menu of the main window's left column and the hover feedback
// of the menu and the tool bar: opening levels, choosing entries, highlight
// pictures, label colours, hints in the status line and click sounds.
class SectionMenu : public QObject {
    Q_OBJECT
public:
    // Builds the menu's controls on the window: level headers, panels,
    // entries, arrows, the version plate and the tool bar buttons.
    SectionMenu(QWidget* window, Notebook* pages, QLabel* statusLine, std::function<QString()> languageSetting);

    void openLevel(int level);
    void chooseEntry(const QString& entryImage);
    void hoverEntry(const QString& entryImage);
    void hoverPanel(int level);
    void hoverToolButton(const QString& buttonImage);
    void hoverToolBar();
    void ResetHover();
    // The pointer crossed the title: entry captions back to black, the tool
    // bar and the highlighted entry back to rest, the welcome text shown.
    void resetOnTitle();

    // The window's height changed: the tool bar keeps to the bottom at
    // `toolBarTop`, the version plate moves to `plateTop`, the menu's frame
    // ends above it and the headers below the open level follow it.
    void followWindowHeight(int toolBarTop, int plateTop);

    // Fits the level and entry captions to their labels after the language
    // file replaced them.
    void fitCaptions();

signals:
    void aboutClicked();

private:
    Picture* picture(const QString& name) const;
    QLabel* label(const QString& name) const;
    QWidget* panel(int level) const;

    void buildLevel(const MenuLevel& level);
    void buildEntry(const MenuEntry& entry);
    void buildToolBar();
    void connectHandlers();

    void showOpenLevel(int level);
    void selectFirstEntry(int level);
    void restoreSelection(const MenuEntry& chosen);
    void runEntrySteps(const MenuEntry& entry);
    void setUpPage(const MenuEntry& entry);
    void showHint(const MenuEntry& entry);
    void showHint(int position);
    void colourLabels(const MenuEntry& hovered);
    void highlightOnHover(const MenuEntry& entry);
    void show(const MenuEntry& entry, bool highlighted);
    void moveArrow(int level, int top);
    bool arrowMarks(const MenuEntry& entry) const;
    LowerHeaderTops headerTops() const;
    void setHeaderTops(const LowerHeaderTops& tops);
    void setTop(const QString& name, int top);

    QWidget* window_;
    Notebook* pages_;
    QLabel* statusLine_;
    std::function<QString()> languageSetting_;
    QWidget* frame_;
    Picture* plate_;
};
