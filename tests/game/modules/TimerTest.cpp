/*
 * Checks that a timer standing at exactly zero has not yet run out.
 */
#include "game/modules/Timer.h"

#include <gtest/gtest.h>

namespace petri {
namespace {

TEST(TimerTest, RunsOutOnlyBelowZero) {
    Timer timer(1.0f);
    EXPECT_FALSE(timer.Tick(0.5f));
    EXPECT_FALSE(timer.Tick(0.5f));
    // Halves are exact in floats, so 1 - 0.5 - 0.5 leaves no rounding error.
    EXPECT_EQ(timer.RemainigTime(), 0.0f);
    EXPECT_TRUE(timer.Tick(0.01f));
    EXPECT_LT(timer.RemainigTime(), 0.0f);
}

}  // namespace
}  // namespace petri
