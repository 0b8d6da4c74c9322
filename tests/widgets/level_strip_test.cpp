#include "widgets/level_strip.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

const QColor Ground(255, 255, 0);
const QColor Pen(0, 255, 122);

quint32 levelWord(int left, int right)
{
    return quint32(left & 0xFFFF) | (quint32(right & 0xFFFF) << 16);
}

// The rows of a column drawn in the pen colour, as [first, last].
std::pair<int, int> penRows(const QImage& image, int column)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(column, y) != Pen)
            continue;
        if (first < 0)
            first = y;
        last = y;
    }
    return {first, last};
}

TEST(RenderLevelStrip, OneColumnPerWordOnAYellowGroundFiveRowsShorterThanTheStrip)
{
    const QImage strip = RenderLevelStrip(LevelSequence(51, 0), 62);
    EXPECT_EQ(strip.size(), QSize(51, 57));
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < strip.height(); ++y)
            ASSERT_EQ(strip.pixelColor(x, y), Ground) << x << "," << y;
    }
}

TEST(RenderLevelStrip, LeftReachesUpAndRightDownFromTheMiddle)
{
    // Strip 62 high: picture 57 high, middle row 28.
    struct Case {
        quint32 word;
        std::pair<int, int> rows; // drawn rows; {-1, -1} for none
    };
    const Case cases[] = {
        {levelWord(16384, 16384), {14, 41}}, // mono: the same reach both ways
        {levelWord(16384, 0), {14, 27}},     // left only: up from the middle
        {levelWord(0, 16384), {28, 41}},     // right only: down from the middle
        {levelWord(0x8000, 0x8000), {1, 56}}, // full scale reads as -32768: bottom to top
        {0xFFFFFFFF, {-1, -1}},              // past the end: nothing
        {levelWord(100, 100), {-1, -1}},     // too quiet to reach a pixel
    };
    for (const Case& c : cases) {
        const QImage strip = RenderLevelStrip({c.word}, 62);
        EXPECT_EQ(penRows(strip, 0), c.rows) << std::hex << c.word;
    }
}

} // namespace
