/*
 * Exercises the static functions of TrainSteering on plain numbers and quaternions, so no world or
 * scene is needed. A stick position becomes an optional world heading, RotateToward moves a
 * rotation to it by a limited number of degrees, and TurnRate supplies that limit once multiplied
 * by the step time. Yaw is checked apart, as a relative turn.
 */
#include "game/train/TrainSteering.h"

#include <gtest/gtest.h>

#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

using test::SameRotation;

TEST(TrainSteeringTest, TheDefaultTurnRateIsAboutTwoHundredDegrees) {
    // 10.5 / 3 is 3.5 radians, which is 200.535 degrees.
    EXPECT_NEAR(TrainSteering::TurnRate(10.5f, 3.0f), 200.535f, 1e-2f);
    EXPECT_NEAR(TrainSteering::TurnRate(10.5f, 3.0f) * 5.0f, 1002.7f, 0.1f);  // an edge turn
}

TEST(TrainSteeringTest, TheJoystickNeedsBothAxesOffZero) {
    struct Case {
        float h, v;
    };
    // A single zero axis is enough to give no heading, even with the other at full deflection.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{-0.5f, 0}, Case{0, -1}})
        EXPECT_FALSE(TrainSteering::JoystickHeading(c.h, c.v)) << c.h << ", " << c.v;
}

TEST(TrainSteeringTest, TheJoystickPointsAtWorldHeadings) {
    struct Case {
        float h, v;
        Vec3 forward;
    };
    // The 0.0001 keeps an axis off zero while bending the heading by less than the 1e-3 tolerance;
    // h maps to x and v to z.
    for (const Case c : {Case{0.0001f, 1, {0, 0, 1}}, Case{1, 0.0001f, {1, 0, 0}}, Case{-1, -0.0001f, {-1, 0, 0}},
                         Case{0.0001f, -1, {0, 0, -1}}, Case{1, 1, Vec3{1, 0, 1}.Normalized()}}) {
        const auto heading = TrainSteering::JoystickHeading(c.h, c.v);
        ASSERT_TRUE(heading);
        EXPECT_TRUE(test::Near(*heading * Vec3::Forward(), c.forward, 1e-3f)) << c.h << ", " << c.v;
    }
}

TEST(TrainSteeringTest, ANearlySidewaysStickTurnsAboutFourDegreesPerStep) {
    const Quat heading = *TrainSteering::JoystickHeading(1.0f, 0.0001f);
    // One step of 0.02 s allows 200.535 * 0.02 = 4.01 degrees.
    const float maxDegrees = TrainSteering::TurnRate(10.5f, 3.0f) * 0.02f;
    const Quat turned = TrainSteering::RotateToward(Quat::Identity(), heading, maxDegrees);
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), turned), 4.01f, 0.01f);
    EXPECT_GT((turned * Vec3::Forward()).x, 0.0f);  // toward the right
}

TEST(TrainSteeringTest, RotateTowardNeverPassesTheTarget) {
    const Quat target = Quat::Euler(0, 30, 0);
    EXPECT_TRUE(SameRotation(TrainSteering::RotateToward(Quat::Identity(), target, 10), Quat::Euler(0, 10, 0)));
    EXPECT_TRUE(SameRotation(TrainSteering::RotateToward(Quat::Identity(), target, 45), target));
}

TEST(TrainSteeringTest, NearlyEqualRotationsSnapExactlyToTheTarget) {
    const Quat target = Quat::Euler(0, 0.05f, 0);  // |dot| above 0.999999
    EXPECT_EQ(TrainSteering::RotateToward(Quat::Identity(), target, 0.001f), target);
    // Negating all four components gives the same rotation, yet the result must equal the target's
    // own components.
    const Quat flipped{-target.x, -target.y, -target.z, -target.w};
    EXPECT_EQ(TrainSteering::RotateToward(flipped, target, 0.001f), target);
}

TEST(TrainSteeringTest, PositiveYawTurnsRight) {
    const Quat right = TrainSteering::Yaw(Quat::Identity(), 90.0f);
    EXPECT_TRUE(test::Near(right * Vec3::Forward(), {1, 0, 0}));
    const Quat back = TrainSteering::Yaw(right, -90.0f);
    EXPECT_TRUE(SameRotation(back, Quat::Identity()));
}

}  // namespace
}  // namespace petri
