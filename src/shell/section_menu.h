#pragma once

#include "shell/menu_tables.h"

#include <QHash>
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

    // A page's own set-up, run after the menu's steps when its entry is chosen.
    void setEntrySetUp(const QString& entryImage, std::function<void()> setUp);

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

    // The headers of the levels below the open one stack upwards from the
    // version plate; run again whenever the plate moves.
    void placeHeadersBelowOpenLevel();

    // Fits the level and entry captions to their labels after the language
    // file replaced them.
    void fitCaptions();

    Picture* picture(const QString& name) const;
    QLabel* label(const QString& name) const;
    QWidget* panel(int level) const;

private:
    void buildLevel(const MenuLevel& level);
    void buildEntry(const MenuEntry& entry);
    void buildToolBar();
    void connectHandlers();

    void placeHeaders(int level);
    void showOpenLevel(int level);
    void selectFirstEntry(int level);
    void restoreSelection(const MenuEntry& chosen);
    void runEntrySteps(const MenuEntry& entry);
    void flashReset();
    void showHint(const MenuEntry& entry);
    void showHint(int position);
    void colourLabels(const MenuEntry& hovered);
    void highlightOnHover(const MenuEntry& entry);
    void show(const MenuEntry& entry, bool highlighted);
    void moveArrow(int level, int top);
    bool arrowMarks(const MenuEntry& entry) const;
    int headerTop(const QString& name) const;
    void setTop(const QString& name, int top);

    QWidget* window_;
    Notebook* pages_;
    QLabel* statusLine_;
    std::function<QString()> languageSetting_;
    QHash<QString, std::function<void()>> entrySetUps_;
};
