/*
 * Checks levelCountFor against a table: 1.0 s gives 51 under either rule, 2.5 s gives 126 under
 * Whole and 127 under Live, and 0.01 s gives 1 under Whole but 0 under Live.
 */
#include "audio/level_meter.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelCount, TruncatesAndTheWholeRuleAddsOne)
{
    struct Case {
        double seconds;
        LevelCount rule;
        int count;
    };
    const Case cases[] = {
        {1.0, LevelCount::Whole, 51}, {1.0, LevelCount::Live, 51},  {2.5, LevelCount::Whole, 126},
        {2.5, LevelCount::Live, 127}, {0.01, LevelCount::Whole, 1}, {0.01, LevelCount::Live, 0},
        {0.0399, LevelCount::Whole, 2}, {0.0, LevelCount::Whole, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelCountFor(c.seconds, c.rule), c.count) << c.seconds;
}

} // namespace
