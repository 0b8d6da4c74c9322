#include "shell/menu_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr LowerHeaderTops Anywhere = {{{1, 2}, {3, 4}, {5, 6}}};

HeaderTop ofLevel(const LowerHeaderTops& tops, int level)
{
    return tops[std::size_t(level - 2)];
}

// Below the open level the headers hang from the plate, 28 apart, each
// caption inside its bar; at and above it they ignore the plate.
TEST(MenuHeaders, OpeningStacksTheLowerHeadersOnThePlate)
{
    for (int level = 1; level <= 4; ++level) {
        const LowerHeaderTops high = headerTopsOnOpening(level, 400, Anywhere);
        const LowerHeaderTops low = headerTopsOnOpening(level, 650, Anywhere);
        for (int header = 2; header <= 4; ++header) {
            const HeaderTop top = ofLevel(low, header);
            EXPECT_GT(top.caption, top.bar) << level << " " << header;
            EXPECT_LT(top.caption, top.bar + 28) << level << " " << header;
            if (header <= level) {
                EXPECT_EQ(top, ofLevel(high, header)) << level << " " << header;
                continue;
            }
            EXPECT_EQ(top.bar - ofLevel(high, header).bar, 250) << level << " " << header;
            const int below = header == 4 ? 650 : ofLevel(low, header + 1).bar;
            EXPECT_EQ(below - top.bar, 28) << level << " " << header;
        }
    }
    const LowerHeaderTops allOpen = headerTopsOnOpening(4, 650, Anywhere);
    EXPECT_EQ(ofLevel(allOpen, 3).bar - ofLevel(allOpen, 2).bar, 28);
    EXPECT_EQ(ofLevel(allOpen, 4).bar - ofLevel(allOpen, 3).bar, 28);
}

TEST(MenuHeaders, FollowingThePlateKeepsTheOpenLevelsHeader)
{
    for (int level = 1; level <= 4; ++level) {
        const LowerHeaderTops opened = headerTopsOnOpening(level, 500, Anywhere);
        const LowerHeaderTops moved = headerTopsFollowingPlate(level, 700, opened);
        for (int header = 2; header <= 4; ++header) {
            if (header == level) {
                EXPECT_EQ(ofLevel(moved, header), ofLevel(opened, header)) << level;
            } else if (header > level) {
                EXPECT_EQ(ofLevel(moved, header).bar, ofLevel(opened, header).bar + 200) << level << " " << header;
            }
        }
    }
    // With the first level open every header follows, just as on opening.
    EXPECT_EQ(headerTopsFollowingPlate(1, 640, Anywhere), headerTopsOnOpening(1, 640, Anywhere));
}

TEST(MenuHover, EachLevelLightsItsEntriesItsOwnWay)
{
    struct Case {
        int level;
        bool alreadyHovered;
        bool markedByArrow;
        HoverEffect effect;
    };
    const Case cases[] = {
        {2, false, false, {true, true, true}},
        {2, true, false, {true, false, false}},
        {2, false, true, {true, true, true}},
        {3, false, true, {true, true, true}},
        {3, true, false, {false, false, false}},
        {1, false, false, {true, false, true}},
        {1, false, true, {false, false, false}},
        {4, true, false, {false, false, false}},
        {4, false, false, {true, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hoverEffect(c.level, c.alreadyHovered, c.markedByArrow), c.effect)
            << c.level << " " << c.alreadyHovered << " " << c.markedByArrow;
}

} // namespace
