#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The section menu's rules, apart from its widgets.

// Where the menu's level headers go. Level 1's header never moves; the
// headers of levels 2 to 4 sit at their designed tops down to the open
// level, and the ones below it stack upwards from the version plate, 28
// pixels apart, each caption a few pixels under its bar's top.

struct HeaderTop {
    int bar;
    int caption;
    friend bool operator==(const HeaderTop&, const HeaderTop&) = default;
};

// The headers of levels 2, 3 and 4, in that order.
using LowerHeaderTops = std::array<HeaderTop, 3>;

// The tops after `level` was opened with the plate at `plateTop`.
LowerHeaderTops headerTopsOnOpening(int level, int plateTop, const LowerHeaderTops& current);

// The tops after the plate moved to `plateTop` (the window was resized)
// while `openLevel` is open: every header but the open level's follows.
LowerHeaderTops headerTopsFollowingPlate(int openLevel, int plateTop, const LowerHeaderTops& current);

// What the pointer over an entry does. An entry of level 2 lights up on
// every move; one of level 3 once, when the pointer arrives; on levels 1 and
// 4 the entry the arrow marks stays as it is. Lighting an entry of levels 2
// and 3 puts the others of its level back to rest, except the one the arrow
// marks.
struct HoverEffect {
    bool highlight;
    bool restoreOthers;
    bool becomesHovered;
    friend bool operator==(const HoverEffect&, const HoverEffect&) = default;
};
HoverEffect hoverEffect(int level, bool alreadyHovered, bool markedByArrow);

// When, among a chosen entry's steps, its page sets itself up: the writing
// page before it is shown, the sound pages after the arrow moved and before
// the click sounds, every other page last.
enum class PageSetUp { BeforeShowing, BeforeClick, Last };
PageSetUp pageSetUpMoment(const QString& entryImage);
