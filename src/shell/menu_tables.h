#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <optional>

// The section menu as designed: four levels, each with a header, a panel
// of entries and a selection arrow, and the tool bar buttons beside them.

struct MenuLevel {
    QString id;          // "1" to "4", the value of OpenLevel
    QString header;      // header image
    QString headerLabel; // its caption label
    QString caption;     // designed caption
    QString panel;
    QRect panelBounds;
    QString arrow;
    int arrowStart;      // designed arrow top
    QString page;        // the page the header opens
};

struct MenuEntry {
    QString image;
    QString label;
    QString caption; // designed caption
    int level;       // 1 to 4
    QString id;      // its HoverItem value
    QString normalBitmap;
    QString highlightBitmap;
    int imageTop;
    int labelTop;
    int arrowTop;
    QString page;                // empty: the entry shows no page
    std::optional<int> hint;     // position in the hint lists
};

struct ToolButton {
    QString image;
    QString id;
    QString normalBitmap;
    QString highlightBitmap;
    QString tooltip;
    int hint;
};

extern const std::array<MenuLevel, 4> MenuLevels;
extern const std::array<MenuEntry, 15> MenuEntries;
extern const std::array<ToolButton, 6> ToolButtons;

const MenuLevel& menuLevel(int level);
const MenuEntry* entryByImage(const QString& image);
const MenuEntry* entryById(const QString& id);

// The hint texts, 20 positions each: Simplified Chinese, Traditional
// Chinese (the lists hint_ch and hint_eng) and English. Position 3 is
// never shown; an empty English text means no hint.
extern const std::array<QString, 20> HintsSimplified;
extern const std::array<QString, 20> HintsTraditional;
extern const std::array<QString, 20> HintsEnglish;

// The hint for a position and a LanguageSetting value: 1 and 3 English
// (position 1 reads "Preferences" for 1), 2 Simplified, 4 Traditional;
// none for any other value, so the status line stays as it is.
std::optional<QString> hintText(int position, const QString& languageSetting);

// The welcome text the status line shows when the pointer crosses the
// title: Simplified Chinese for 1 and 2, English for 3, Traditional for 4;
// none otherwise.
std::optional<QString> welcomeText(const QString& languageSetting);

// The two network entries have hints of their own, in the same languages.
std::optional<QString> networkHintText(const QString& entryImage, const QString& languageSetting);
