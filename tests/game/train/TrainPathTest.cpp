#include "game/train/TrainPath.h"

#include <gtest/gtest.h>

#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

using test::Near;
using test::SameRotation;

// Marks every `step` units along +z, all facing forward.
TrainPath StraightPath(int marks, float step) {
    TrainPath path;
    for (int i = 0; i < marks; ++i) path.Record({0.0f, 0.0f, step * static_cast<float>(i)}, Quat::Identity());
    return path;
}

TEST(TrainPathTest, RecordsTheDistanceFromThePreviousMark) {
    TrainPath path;
    path.Record({1, 2, 3}, Quat::Identity());
    path.Record({1, 6, 6}, Quat::Identity());
    ASSERT_EQ(path.Points().size(), 2u);
    EXPECT_EQ(path.Points()[0].deltaDistance, 0.0f);
    EXPECT_FLOAT_EQ(path.Points()[1].deltaDistance, 5.0f);  // height counts too
}

TEST(TrainPathTest, NothingIsPlacedOnFewerThanTwoMarks) {
    TrainPath path;
    EXPECT_FALSE(path.Place(1, 0.1f, true));
    EXPECT_FALSE(path.OldestPosition());
    path.Record({0, 0, 5}, Quat::Identity());
    EXPECT_FALSE(path.Place(1, 0.1f, true));
    EXPECT_TRUE(Near(*path.OldestPosition(), {0, 0, 5}));
}

TEST(TrainPathTest, ACarWaitsWhileThePathIsShorterThanItsDistance) {
    TrainPath path = StraightPath(5, 0.25f);  // 1.0 long
    EXPECT_FALSE(path.Place(1, 1.2f, true));
    EXPECT_EQ(path.Points().size(), 5u);  // nothing trimmed
    ASSERT_TRUE(path.Place(1, 1.0f, false));  // exactly long enough: the oldest mark
    EXPECT_TRUE(Near(path.Place(1, 1.0f, false)->position, {0, 0, 0}));
}

TEST(TrainPathTest, ALoneMarkIsDrawnOnAlongTheWayBackGiven) {
    TrainPath path;
    path.Record({1, 0, 5}, Quat::Identity());
    path.ExtendBehind(2.5f, {0, 0, -4});
    ASSERT_EQ(path.Points().size(), 2u);
    EXPECT_TRUE(Near(path.Points()[0].Position, {1, 0, 2.5f}));
    EXPECT_FLOAT_EQ(path.Points()[1].deltaDistance, 2.5f);
    EXPECT_FLOAT_EQ(path.Length(), 2.5f);
    ASSERT_TRUE(path.Place(2, 1.2f, false));
    EXPECT_TRUE(Near(path.Place(2, 1.2f, false)->position, {1, 0, 2.6f}));
}

TEST(TrainPathTest, AShortPathIsDrawnOnAlongItsOldestSegment) {
    TrainPath path;
    path.Record({0, 0, 0}, Quat::Identity());
    path.Record({1, 0, 0}, Quat::Identity());  // runs along +x, whatever way back is given
    path.ExtendBehind(3.0f, {0, 0, -1});
    ASSERT_EQ(path.Points().size(), 3u);
    EXPECT_TRUE(Near(path.Points()[0].Position, {-2, 0, 0}));
    EXPECT_FLOAT_EQ(path.Length(), 3.0f);
}

TEST(TrainPathTest, APathLongEnoughIsLeftAsItIs) {
    TrainPath path = StraightPath(5, 0.25f);
    path.ExtendBehind(1.0f, {0, 0, -1});
    EXPECT_EQ(path.Points().size(), 5u);
    EXPECT_TRUE(Near(*path.OldestPosition(), {0, 0, 0}));
}

TEST(TrainPathTest, TheWorkedExampleLandsPartWayAlongTheSixthSegment) {
    // 0.2205 is one step at the default speed; 1.2 walks five whole segments and 0.0975 of the sixth.
    TrainPath path = StraightPath(10, 0.2205f);
    const auto pose = path.Place(1, 1.2f, false);
    ASSERT_TRUE(pose);
    const float newest = 0.2205f * 9;
    const float sixthSegmentStart = newest - 5 * 0.2205f;
    EXPECT_NEAR(pose->position.z, sixthSegmentStart - 0.0975f, 1e-4f);
    EXPECT_NEAR((sixthSegmentStart - pose->position.z) / 0.2205f, 0.442f, 1e-3f);
}

TEST(TrainPathTest, CarsSitAtTheirIndexTimesTheSpacing) {
    TrainPath path = StraightPath(30, 0.2f);
    const float newest = 0.2f * 29;
    for (int index = 1; index <= 4; ++index) {
        const auto pose = path.Place(index, 1.0f, false);
        ASSERT_TRUE(pose) << index;
        EXPECT_NEAR(pose->position.z, newest - 1.0f * static_cast<float>(index), 1e-4f) << index;
    }
}

TEST(TrainPathTest, TheRearmostCarTrimsTheMarksBehindItsSegment) {
    TrainPath path = StraightPath(20, 0.5f);
    // 1.2 back from the newest mark (index 19) lies between marks 17 and 16: 16 becomes the oldest.
    ASSERT_TRUE(path.Place(1, 1.2f, true));
    ASSERT_EQ(path.Points().size(), 4u);
    EXPECT_TRUE(Near(path.Points().front().Position, {0, 0, 8.0f}));
    // Trimming keeps the car's own segment, so placing it again lands in the same spot.
    const auto again = path.Place(1, 1.2f, true);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->position.z, 9.5f - 1.2f, 1e-4f);
}

TEST(TrainPathTest, RotationBlendsByTheFractionOverTheCarIndex) {
    TrainPath path;
    const Quat older = Quat::Euler(0, 90, 0);
    path.Record({0, 0, 0}, older);
    path.Record({0, 0, 1}, Quat::Identity());
    path.Record({0, 0, 2}, Quat::Identity());
    // Car 2 at spacing 0.75 is 1.5 back, half way along the oldest segment: the blend factor is 0.5 / 2.
    const auto pose = path.Place(2, 0.75f, false);
    ASSERT_TRUE(pose);
    EXPECT_TRUE(Near(pose->position, {0, 0, 0.5f}));
    EXPECT_TRUE(SameRotation(pose->rotation, Quat::Nlerp(Quat::Identity(), older, 0.25f)));
}

TEST(TrainPathTest, MarksOfAStandingTrainAreWalkedOver) {
    TrainPath path = StraightPath(3, 1.0f);
    for (int i = 0; i < 5; ++i) path.Record({0, 0, 2}, Quat::Identity());  // speed 0: zero-length segments
    const auto pose = path.Place(1, 1.5f, true);
    ASSERT_TRUE(pose);
    EXPECT_TRUE(Near(pose->position, {0, 0, 0.5f}));
}

}  // namespace
}  // namespace petri
