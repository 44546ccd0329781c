/*
 * Pins the vector helpers: axis handedness, the length below which a vector counts as zero, angle
 * signs, and how limited steps arrive. Results that go through roots or trigonometry are mostly
 * compared with Near, while exact equality demands an unchanged input, a target returned as given,
 * or simple arithmetic. Several tables written for Vec3 also serve Vec2 by dropping a component,
 * which works only because of how their rows are chosen.
 */
#include <gtest/gtest.h>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

using test::Near;

constexpr float kPi = 3.14159265f;
constexpr float kHalfRoot2 = 0.70710678f;

TEST(VecTest, CrossFollowsTheLeftHandedAxes) {
    // Each axis crossed with the next in the cycle right, up, forward gives the third; swapping
    // the operands flips the sign.
    EXPECT_EQ(Vec3::Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
    EXPECT_EQ(Vec3::Cross(Vec3::Up(), Vec3::Forward()), Vec3::Right());
    EXPECT_EQ(Vec3::Cross(Vec3::Forward(), Vec3::Right()), Vec3::Up());
    EXPECT_EQ(Vec3::Cross(Vec3::Up(), Vec3::Right()), Vec3::Back());
    EXPECT_EQ(Vec3::Left() + Vec3::Down() + Vec3::Back(), -Vec3::One());
    EXPECT_EQ(Vec2::Up() + Vec2::Right(), Vec2::One());
}

TEST(VecTest, NormalisingBelowTheThresholdGivesZero) {
    struct Case {
        Vec3 v;
        Vec3 expected;
    };
    // The cut-off lies between the 9e-6 and 2e-5 rows. Shorter vectors give zero, so callers must
    // not count on a unit result.
    const Case cases[] = {
        {{0, 3, 4}, {0, 0.6f, 0.8f}},
        {{2e-5f, 0, 0}, {1, 0, 0}},
        {{9e-6f, 0, 0}, {0, 0, 0}},
        {{1e-6f, -1e-6f, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.x);
        EXPECT_TRUE(Near(c.v.Normalized(), c.expected));
        Vec3 inPlace = c.v;
        inPlace.Normalize();
        EXPECT_EQ(inPlace, c.v.Normalized());
        // y and z serve as the 2D vector. Dropping x is harmless because in each row either x is 0
        // or y and z are themselves below the threshold.
        EXPECT_TRUE(Near(Vec2{c.v.y, c.v.z}.Normalized(), {c.expected.y, c.expected.z}));
    }
    EXPECT_EQ(Vec2(9e-6f, 0).Normalized(), Vec2::Zero());
}

TEST(VecTest, Vec3AnglesAreUnsignedAndSignedByTheAxis) {
    struct Case {
        Vec3 from, to, axis;
        float signedDegrees;
    };
    // Swapping the vectors or reversing the axis flips the sign. An exact half turn gives +180,
    // and a zero vector gives 0.
    const Case cases[] = {
        {Vec3::Forward(), Vec3::Right(), Vec3::Up(), 90},
        {Vec3::Right(), Vec3::Forward(), Vec3::Up(), -90},
        {Vec3::Forward(), Vec3::Right(), Vec3::Down(), -90},
        {Vec3::Forward(), {1, 0, 1}, Vec3::Up(), 45},
        {{1, 1, 0}, {-1, 1, 0}, Vec3::Forward(), 90},
        {Vec3::Forward(), Vec3::Back(), Vec3::Up(), 180},
        {Vec3::Forward(), Vec3::Forward() * 5, Vec3::Up(), 0},
        {Vec3::Zero(), Vec3::Forward(), Vec3::Up(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signedDegrees);
        EXPECT_NEAR(Vec3::SignedAngle(c.from, c.to, c.axis), c.signedDegrees, 1e-4f);
        EXPECT_NEAR(Vec3::Angle(c.from, c.to), std::abs(c.signedDegrees), 1e-4f);
    }
    // Tiny angles stay accurate.
    EXPECT_NEAR(Vec3::Angle(Vec3::Forward(), {0.001f, 0, 1}), 0.0572958f, 1e-5f);
}

TEST(VecTest, Vec2AnglesAreCounterClockwisePositive) {
    struct Case {
        Vec2 from, to;
        float signedDegrees;
    };
    const Case cases[] = {
        {Vec2::Right(), Vec2::Up(), 90}, {Vec2::Up(), Vec2::Right(), -90}, {Vec2::Right(), {1, 1}, 45},
        {Vec2::Right(), {1, -1}, -45},  {Vec2::Right(), {-3, 0}, 180},   {Vec2::Zero(), Vec2::Up(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signedDegrees);
        EXPECT_NEAR(Vec2::SignedAngle(c.from, c.to), c.signedDegrees, 1e-4f);
        EXPECT_NEAR(Vec2::Angle(c.from, c.to), std::abs(c.signedDegrees), 1e-4f);
    }
    // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
    EXPECT_EQ(Vec2::Perpendicular({1, 0}), Vec2(0, 1));
    EXPECT_EQ(Vec2::Perpendicular({2, 3}), Vec2(-3, 2));
}

TEST(VecTest, MoveTowardsStepsByAtMostTheDeltaAndArrivesExactly) {
    struct Case {
        Vec3 current, target;
        float maxDelta;
        Vec3 expected;
    };
    // In the second row the offset {3, 4, 0} is 5 long, so a step of 2.5 goes halfway. The last
    // row is already at its target with a step of 0, where dividing by the distance would be 0 /
    // 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 3, {0, 0, 3}},
        {{1, 1, 1}, {4, 5, 1}, 2.5f, {2.5f, 3, 1}},
        {{0, 0, 0}, {0.1f, 0.2f, 0.3f}, 1, {0.1f, 0.2f, 0.3f}},
        {{2, 0, 0}, {2, 0, 0}, 0, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDelta);
        EXPECT_TRUE(Near(Vec3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
        // The rows survive losing z: the first moves along z only, the second not at all along z,
        // the third arrives either way and the fourth stays put.
        EXPECT_TRUE(Near(Vec2::MoveTowards({c.current.x, c.current.y}, {c.target.x, c.target.y}, c.maxDelta),
                         {c.expected.x, c.expected.y}));
    }
    // Exact this time, since Near would also accept a target rebuilt with rounding.
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {0.1f, 0.2f, 0.3f}, 1), Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(Near(Vec2::MoveTowards({0, 0}, {3, 4}, 2.5f), {1.5f, 2}));
    EXPECT_EQ(Vec2::MoveTowards({0, 0}, {3, 4}, 6), Vec2(3, 4));
}

TEST(VecTest, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vec3 a{0, 0, 0}, b{2, 4, -2};
    EXPECT_EQ(Vec3::Lerp(a, b, 0.25f), Vec3(0.5f, 1, -0.5f));
    // Lerp clamps t to 0 through 1, so 2 gives b and -1 gives a.
    EXPECT_EQ(Vec3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vec3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vec3::LerpUnclamped(a, b, 1.5f), Vec3(3, 6, -3));
    EXPECT_EQ(Vec2::Lerp({0, 0}, {2, 4}, 7), Vec2(2, 4));
    EXPECT_EQ(Vec2::LerpUnclamped({0, 0}, {2, 4}, -0.5f), Vec2(-1, -2));
}

TEST(VecTest, ProjectionsReflectionAndComponentWiseHelpers) {
    // The length of the second vector cancels: 8 / 4 = 2, times {0, 2, 0} is {0, 4, 0}. A zero
    // vector to project on gives zero.
    EXPECT_TRUE(Near(Vec3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(Vec3::Project({3, 4, 5}, Vec3::Zero()), Vec3::Zero());
    EXPECT_TRUE(Near(Vec3::ProjectOnPlane({3, 4, 5}, Vec3::Up() * 3), {3, 0, 5}));
    EXPECT_EQ(Vec3::Reflect({1, -1, 0}, Vec3::Up()), Vec3(1, 1, 0));
    EXPECT_EQ(Vec3::Scale({1, 2, 3}, {2, -1, 0.5f}), Vec3(2, -2, 1.5f));
    // A length of 10 is halved to 5; a vector already within the limit comes back unchanged.
    EXPECT_TRUE(Near(Vec3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
    EXPECT_EQ(Vec3::ClampMagnitude({0, 3, 0}, 5), Vec3(0, 3, 0));
    EXPECT_EQ(Vec3::Min({1, 5, -2}, {3, 0, -1}), Vec3(1, 0, -2));
    EXPECT_EQ(Vec3::Max({1, 5, -2}, {3, 0, -1}), Vec3(3, 5, -1));
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 2, 3}, {1, 5, 7}), 5);
    EXPECT_FLOAT_EQ(Vec2::Distance({1, 2}, {4, 6}), 5);
    EXPECT_TRUE(Vec3::Approximately({1, 2, 3}, {1, 2, 3.000001f}));
    EXPECT_FALSE(Vec3::Approximately({1, 2, 3}, {1, 2, 3.001f}));
}

TEST(VecTest, AnyPerpendicularPrefersUp) {
    EXPECT_EQ(Vec3::AnyPerpendicular(Vec3::Forward() * 3), Vec3::Up());
    // This is up with its part along {1, 1, 0} removed, {-0.5, 0.5, 0}, scaled to unit length. For
    // Down nothing of up would remain, so forward is returned.
    EXPECT_TRUE(Near(Vec3::AnyPerpendicular({1, 1, 0}), {-kHalfRoot2, kHalfRoot2, 0}));
    EXPECT_EQ(Vec3::AnyPerpendicular(Vec3::Down()), Vec3::Forward());
}

TEST(VecTest, RotateTowardsTurnsAndStretchesByAtMostTheDeltas) {
    struct Case {
        const char* name;
        Vec3 current, target;
        // The turn limit is in radians, unlike the degrees of Quat::RotateTowards.
        float maxRadians, maxMagnitude;
        Vec3 expected;
    };
    // Direction and length move separately. In the first row the length goes from 2 to 2.5 and the
    // direction turns 45 degrees, so x and z are 2.5 * 0.7071 = 1.767767. Opposite vectors fix no
    // plane to turn in; the expected path leads through right.
    const Case cases[] = {
        {"partway", {0, 0, 2}, {3, 0, 0}, kPi / 4, 0.5f, {1.7677670f, 0, 1.7677670f}},
        {"turn arrives, length does not", {0, 0, 1}, {5, 0, 0}, kPi, 1, {2, 0, 0}},
        {"length arrives, turn does not", {0, 0, 3}, {0, 3, 0}, kPi / 6, 1, {0, 1.5f, 2.5980762f}},
        {"negative angle holds the direction", {0, 0, 1}, {1, 0, 0}, -1, 0, {0, 0, 1}},
        {"zero vector moves straight", {0, 0, 0}, {0, 0, 4}, 1, 1, {0, 0, 1}},
        {"opposite turns through the side", {0, 0, 1}, {0, 0, -1}, kPi / 2, 0, {1, 0, 0}},
        {"small angle does not overshoot", {1, 0, 0}, {1, 0, 0.01f}, 1, 1, {1, 0, 0.01f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(Vec3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.expected));
    }
    // With both limits large enough, the target must come back exactly.
    EXPECT_EQ(Vec3::RotateTowards({0, 0, 2}, {3, 0, 0}, kPi, 10), Vec3(3, 0, 0));
}

}  // namespace
}  // namespace petri
