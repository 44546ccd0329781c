/*
 * Checks how rotation tweens turn a Transform, by starting them in a fresh World and advancing it
 * in quarter-second frames. MakeTransform gives an object its starting angles before a tween is
 * attached, so every turn has a known start. Expected results are worked out as Euler angles but
 * compared as orientations, so a full turn counts as no turn.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;

Transform& MakeTransform(Vec3 euler = Vec3::Zero()) {
    Transform& t = GameObject::Create("t").transform();
    t.SetLocalEulerAngles(euler);
    return t;
}

TEST(RotationTweenTest, FastTakesTheShortestTurn) {
    World world;
    Transform& quarter = MakeTransform();
    // From 350 to 10 the short way is +20 degrees through zero, so half time lands on 0.
    // Interpolating the raw angles would give 180 instead.
    Transform& acrossZero = MakeTransform({0, 350, 0});
    Tween::LocalRotate(quarter, Vec3{0, 90, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::LocalRotate(acrossZero, Vec3{0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::SameRotation(quarter.LocalRotation(), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(test::SameRotation(acrossZero.LocalRotation(), Quat::Identity()));
}

TEST(RotationTweenTest, FastBeyond360MovesEachAngle) {
    World world;
    Transform& spinner = MakeTransform();
    // 720 degrees in one second is 180 per frame, so the three frames show 180, 360 (the identity)
    // and 540 (180 again).
    Tween::LocalRotate(spinner, Vec3{0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform& wiggle = MakeTransform({0, 0, -10});
    // The angles as authored: read back, -10 would be 350 and the turn would go the long way.
    Tween::LocalRotate(wiggle, Vec3{0, 0, 10}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .From(Vec3{0, 0, -10});
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::SameRotation(spinner.LocalRotation(), Quat::Euler(0, 180, 0)));
    EXPECT_TRUE(test::SameRotation(wiggle.LocalRotation(), Quat::Euler(0, 0, -5)));
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::SameRotation(spinner.LocalRotation(), Quat::Identity()));
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::SameRotation(spinner.LocalRotation(), Quat::Euler(0, 180, 0)));
    EXPECT_TRUE(test::SameRotation(wiggle.LocalRotation(), Quat::Euler(0, 0, 5)));
}

TEST(RotationTweenTest, AxisAddTurnsAboutLocalOrWorldAxes) {
    World world;
    const Quat start = Quat::Euler(0, 90, 0);
    Transform& local = MakeTransform({0, 90, 0});
    Transform& worldAxes = MakeTransform({0, 90, 0});
    // Both turns last two frames and are checked at their end, so the default ease does not affect
    // the result.
    Tween::LocalRotate(local, Vec3{90, 0, 0}, 0.5f, RotateMode::LocalAxisAdd);
    Tween::LocalRotate(worldAxes, Vec3{90, 0, 0}, 0.5f, RotateMode::WorldAxisAdd);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::SameRotation(local.LocalRotation(), start * Quat::Euler(90, 0, 0)));
    EXPECT_TRUE(test::SameRotation(worldAxes.LocalRotation(), Quat::Euler(90, 0, 0) * start));
    // Guards the two checks above: with a start that commuted with the turn, both modes would pass
    // even if they did the same thing.
    EXPECT_FALSE(test::SameRotation(local.LocalRotation(), worldAxes.LocalRotation()));
}

TEST(RotationTweenTest, EndlessYoyoSweepsBothWays) {
    World world;
    // The sweep covers 30 degrees through zero, so each half second moves the yaw by 15.
    Transform& gun = MakeTransform({0, -15, 0});
    Tween::LocalRotate(gun, Vec3{0, 15, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    const float yaws[] = {0, 15, 0, -15, 0};  // every half second
    for (float yaw : yaws) {
        world.RunFrames(2, kFrame);
        EXPECT_TRUE(test::SameRotation(gun.LocalRotation(), Quat::Euler(0, yaw, 0))) << yaw;
    }
}

TEST(RotationTweenTest, QuaternionTweenOfTheWorldRotation) {
    World world;
    Transform& parent = MakeTransform({0, 90, 0});
    Transform& child = GameObject::Create("child", &parent).transform();
    Tween::Rotate(child, Quat::Euler(0, 180, 0), 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::SameRotation(child.Rotation(), Quat::Euler(0, 135, 0)));
    // The tween works in world space, from the inherited 90 to 180. At 135 the parent's 90 is
    // taken off, which leaves 45 locally.
    EXPECT_TRUE(test::SameRotation(child.LocalRotation(), Quat::Euler(0, 45, 0)));
}

}  // namespace
}  // namespace petri
