/*
 * Checks how a stored level number, which keeps growing past the number of levels, is turned into
 * a position, name, difficulty and loop count.
 */
#include <gtest/gtest.h>

#include "game/level/LevelIdentity.h"

namespace petri {
namespace {

TEST(LevelIdentityTest, NamesDifficultyAndLoopFollowTheStoredLevel) {
    // Level 7 of 5 gives index 7 % 5 = 2 and loop 7 / 5 + 1 = 2. Names count from one with at
    // least two digits; from index 3 on, the difficulty is the plain number.
    const struct {
        int levelNum, levelCount, index;
        const char* name;
        const char* difficulty;
        int loop;
    } cases[] = {
        {0, 5, 0, "01_name", "easy", 1},   {7, 5, 2, "03_name", "hard", 2},   {8, 5, 3, "04_name", "4", 2},
        {1, 5, 1, "02_name", "medium", 1}, {11, 12, 11, "12_name", "12", 1}, {12, 12, 0, "01_name", "easy", 2},
        {122, 123, 122, "123_name", "123", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "LevelNum " << c.levelNum << " of " << c.levelCount);
        const LevelIdentity identity = LevelIdentity::Of(c.levelNum, c.levelCount);
        EXPECT_EQ(identity.index, c.index);
        EXPECT_EQ(identity.name, c.name);
        EXPECT_EQ(identity.difficulty, c.difficulty);
        EXPECT_EQ(identity.loop, c.loop);
    }
}

}  // namespace
}  // namespace petri
