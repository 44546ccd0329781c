/*
 * Checks paths first as plain geometry and then as tweens that move a transform along them. A path
 * maps a fraction from 0 to 1 to a point by distance travelled, and the tween feeds it eased time
 * as the world is stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

// A quarter is exact in binary, so the frames add up to the durations without rounding.
constexpr double kFrame = 0.25;

TEST(TweenPathTest, LinearPathIsTravelledByLength) {
    const TweenPath path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.Length(), 20.0f);
    EXPECT_TRUE(test::Near(path.PointAt(0.25f), {5, 0, 0}));
    // Three quarters of 20 is 15: the whole first leg of 10, then 5 along the second.
    EXPECT_TRUE(test::Near(path.PointAt(0.75f), {10, 0, 5}));
    // Fractions outside 0 to 1 are held at the ends.
    EXPECT_TRUE(test::Near(path.PointAt(-1.0f), {0, 0, 0}));
    EXPECT_TRUE(test::Near(path.PointAt(2.0f), {10, 0, 10}));
}

TEST(TweenPathTest, CatmullRomPassesThroughEveryPoint) {
    const Vec3 middle{5, 0, 5};
    const TweenPath path({{0, 0, 0}, middle, {10, 0, 0}}, PathType::CatmullRom, 10);
    EXPECT_TRUE(test::Near(path.PointAt(0), {0, 0, 0}));
    EXPECT_TRUE(test::Near(path.PointAt(1), {10, 0, 0}));
    float closest = 1e9f;
    // The middle point needn't fall on a sample. The chords add up to about 14.1, so a thousand
    // steps lie roughly 0.015 apart, within the 0.02 allowed.
    for (int i = 0; i <= 1000; ++i) closest = std::min(closest, Vec3::Distance(path.PointAt(i / 1000.0f), middle));
    EXPECT_LT(closest, 0.02f);
    EXPECT_GT(path.Length(), 2.0f * Vec3::Distance({0, 0, 0}, middle));  // curved, so longer than the chords
    EXPECT_GT(path.PointAt(0.25f).z, 2.0f);                              // bends out, not cutting the corner
}

TEST(TweenPathTest, DegeneratePaths) {
    const TweenPath single({{1, 2, 3}}, PathType::CatmullRom, 10);
    EXPECT_TRUE(test::Near(single.PointAt(0.5f), {1, 2, 3}));
    // Two equal points make a path of length zero, where dividing by the length would give no
    // usable position.
    const TweenPath still({{1, 0, 0}, {1, 0, 0}}, PathType::Linear, 10);
    EXPECT_TRUE(test::Near(still.PointAt(0.5f), {1, 0, 0}));
}

TEST(PathTweenTest, FollowsTheWaypointsFromTheStartAndFacesAlong) {
    World world;
    Transform& t = GameObject::Create("t").transform();
    // The list leaves out the starting point, which is the transform's own position, here the
    // origin. That makes 20 units in 2 s, and the linear ease keeps progress in step with time:
    // 0.5 s is 5 units.
    Tween::Path(t, {{10, 0, 0}, {10, 0, 10}}, 2.0f, PathType::Linear, PathMode::ToPath).SetEase(Ease::Linear);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {5, 0, 0}, 1e-4f));
    EXPECT_TRUE(test::Near(t.Forward(), Vec3::Right(), 1e-4f));
    world.RunFrames(4, kFrame);
    // After 1.5 s it has gone 15 units, past the corner, and now faces along the second leg.
    EXPECT_TRUE(test::Near(t.Position(), {10, 0, 5}, 1e-4f));
    EXPECT_TRUE(test::Near(t.Forward(), Vec3::Forward(), 1e-4f));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {10, 0, 10}, 1e-4f));
}

TEST(PathTweenTest, WithoutOrientationTheRotationStays) {
    World world;
    Transform& t = GameObject::Create("t").transform();
    t.SetEulerAngles({0, 30, 0});
    // No path mode is given, so the 30 degree turn must survive the whole run.
    Tween::Path(t, {{0, 0, 4}, {4, 0, 4}}, 1.0f, PathType::CatmullRom);
    world.RunFrames(4, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {4, 0, 4}, 1e-4f));
    EXPECT_TRUE(test::SameRotation(t.Rotation(), Quat::Euler(0, 30, 0)));
}

}  // namespace
}  // namespace petri
