/*
 * Computes the menu's header positions, hover effects and page set-up timing as plain values that
 * SectionMenu applies to its widgets. The header functions copy the current tops, replace some
 * levels and return the copy. Each lower level is stacked on the level below it, so level 4 is
 * always computed first.
 */
#include "shell/menu_rules.h"

namespace {

constexpr LowerHeaderTops DesignedTops = {{{88, 95}, {116, 121}, {144, 150}}};
constexpr int HeaderStep = 28;

HeaderTop& ofLevel(LowerHeaderTops& tops, int level)
{
    // Valid only for levels 2 to 4, which map to indexes 0 to 2.
    return tops[std::size_t(level - 2)];
}

HeaderTop onPlate(int plateTop)
{
    // Example: a plate top of 500 gives bar 472 and caption 479.
    return {plateTop - 28, plateTop - 21};
}

HeaderTop above(const HeaderTop& header)
{
    // Example: a bar at 472 puts the level above at bar 444, caption 450.
    const int bar = header.bar - HeaderStep;
    return {bar, bar + 6};
}

} // namespace

LowerHeaderTops headerTopsOnOpening(int level, int plateTop, const LowerHeaderTops& current)
{
    LowerHeaderTops tops = current;
    for (int upper = 2; upper <= level; ++upper)
        ofLevel(tops, upper) = DesignedTops[std::size_t(upper - 2)];
    // Runs from level 4 upward so each level stacks on the one just set; opening level 2 with the
    // plate at 500 puts level 4 at 472 and level 3 at 444.
    for (int lower = 4; lower > level; --lower)
        ofLevel(tops, lower) = lower == 4 ? onPlate(plateTop) : above(ofLevel(tops, lower + 1));
    return tops;
}

LowerHeaderTops headerTopsFollowingPlate(int openLevel, int plateTop, const LowerHeaderTops& current)
{
    LowerHeaderTops tops = current;
    for (int level = 4; level >= 2; --level) {
        if (level != openLevel)
            ofLevel(tops, level) = level == 4 ? onPlate(plateTop) : above(ofLevel(tops, level + 1));
    }
    return tops;
}

HoverEffect hoverEffect(int level, bool alreadyHovered, bool markedByArrow)
{
    switch (level) {
    case 2:
        // Level 2 lights on every move, but puts the others back and records the hover only on
        // arrival.
        return {true, !alreadyHovered, !alreadyHovered};
    case 3:
        return alreadyHovered ? HoverEffect{false, false, false} : HoverEffect{true, true, true};
    default:
        // Levels 1 and 4 light an entry on arrival unless the arrow marks it, and leave the other
        // entries alone.
        return alreadyHovered || markedByArrow ? HoverEffect{false, false, false} : HoverEffect{true, false, true};
    }
}

PageSetUp pageSetUpMoment(const QString& entryImage)
{
    if (entryImage == QLatin1String("Img_xxhz"))
        return PageSetUp::BeforeShowing;
    if (entryImage == QLatin1String("Img_smxx") || entryImage == QLatin1String("Img_ymxx"))
        return PageSetUp::BeforeClick;
    return PageSetUp::Last;
}
