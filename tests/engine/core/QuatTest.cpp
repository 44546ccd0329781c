/*
 * Pins the conventions of Quat and its behaviour at the awkward spots: the order of Euler turns,
 * the poles, half turns, zero vectors, and q against -q. Where the sign of a quaternion does not
 * matter, results are judged by the vector they turn or by SameRotation. Exact equality marks
 * places where a particular value must come back, such as the target on arrival or identity for a
 * zero input.
 */
#include "engine/core/Quat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

using test::Near;
using test::SameRotation;

// Sine and cosine of 45 degrees.
constexpr float kHalfRoot2 = 0.70710678f;

// euler holds degrees as pitch, yaw and roll in x, y and z; input is the vector to turn and
// expected is where it must land.
struct Turn {
    const char* name;
    Vec3 euler;
    Vec3 input;
    Vec3 expected;
};

TEST(QuatTest, EulerAboutOneAxis) {
    const Turn cases[] = {
        {"yaw turns forward to right", {0, 90, 0}, Vec3::Forward(), Vec3::Right()},
        {"yaw turns right to back", {0, 90, 0}, Vec3::Right(), Vec3::Back()},
        {"negative yaw turns forward to left", {0, -90, 0}, Vec3::Forward(), Vec3::Left()},
        {"half yaw", {0, 180, 0}, Vec3::Forward(), Vec3::Back()},
        {"pitch turns forward down", {90, 0, 0}, Vec3::Forward(), Vec3::Down()},
        {"pitch turns up forward", {90, 0, 0}, Vec3::Up(), Vec3::Forward()},
        {"half pitch", {45, 0, 0}, Vec3::Forward(), {0, -kHalfRoot2, kHalfRoot2}},
        {"negative pitch turns forward up", {-90, 0, 0}, Vec3::Forward(), Vec3::Up()},
        {"roll turns right up", {0, 0, 90}, Vec3::Right(), Vec3::Up()},
        {"roll keeps forward", {0, 0, 90}, Vec3::Forward(), Vec3::Forward()},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(QuatTest, EulerAppliesZThenXThenY) {
    // Each row combines at least two axes, so another order lands elsewhere. In the first row, yaw
    // first would leave up alone and pitch would then take it to forward, not to forward-right.
    const Turn cases[] = {
        // up -(x 90)-> forward -(y 45)-> forward-right
        {"pitch then yaw", {90, 45, 0}, Vec3::Up(), {kHalfRoot2, 0, kHalfRoot2}},
        // right -(z 90)-> up -(x 45)-> up-forward
        {"roll then pitch", {45, 0, 90}, Vec3::Right(), {0, kHalfRoot2, kHalfRoot2}},
        // right -> up -> forward -> right
        {"all three on right", {90, 90, 90}, Vec3::Right(), Vec3::Right()},
        // up -> left -> left -> forward
        {"all three on up", {90, 90, 90}, Vec3::Up(), Vec3::Forward()},
        // forward -> forward -> down -> down
        {"all three on forward", {90, 90, 90}, Vec3::Forward(), Vec3::Down()},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(QuatTest, ComposingAppliesTheRightFactorFirst) {
    const Quat pitch = Quat::Euler(90, 0, 0);
    const Quat yaw = Quat::Euler(0, 90, 0);
    // Here pitch takes up to forward and yaw takes that to right. In the swapped product yaw
    // leaves up where it is, and pitch brings it to forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vec3::Up(), Vec3::Right()));
    EXPECT_TRUE(Near((pitch * yaw) * Vec3::Up(), Vec3::Forward()));
    const Quat q = Quat::Euler(10, 20, 30);
    const Vec3 v{1, -2, 3};
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
    EXPECT_TRUE(SameRotation(q * q.Inverse(), Quat::Identity()));
    EXPECT_EQ(Quat(), Quat::Identity());
    EXPECT_EQ(Quat::Identity() * v, v);
}

TEST(QuatTest, EulerAnglesRoundTrip) {
    struct Case {
        Vec3 input;
        Vec3 expected;
    };
    // Pitch beyond 90 is rewritten: 120 becomes 60 with yaw and roll both turned by 180. At a
    // pitch of exactly 90, yaw and roll turn about one line and only their difference counts, so
    // 30 and 20 return as 10 and 0. At -90 it is their sum, 45 + 10 = 55. Roll is 0 in both.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 45, 170}, {330, 45, 170}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{45, 400, 0}, {45, 40, 0}},
        {{120, 0, 0}, {60, 180, 180}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 45, 10}, {270, 55, 0}},
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y << ", " << c.input.z);
        const Vec3 e = Quat::Euler(c.input).eulerAngles();
        for (float degrees : {e.x, e.y, e.z}) {
            EXPECT_GE(degrees, 0.0f);
            EXPECT_LT(degrees, 360.0f);
        }
        // DeltaAngle makes 359.999 and 0 near neighbours; a plain difference would be almost 360.
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, c.expected.x), 0, 2e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, c.expected.y), 0, 2e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, c.expected.z), 0, 2e-3f);
        EXPECT_TRUE(SameRotation(Quat::Euler(e), Quat::Euler(c.input)));
    }
}

TEST(QuatTest, EulerAnglesNearThePoleStillGiveTheSameRotation) {
    const Vec3 inputs[] = {{89.99f, 30, 20}, {89.9999f, 30, 20}, {-89.995f, 10, 80}, {90.01f, 200, 5}};
    for (const Vec3& input : inputs) {
        SCOPED_TRACE(input.x);
        const Quat q = Quat::Euler(input);
        // The sine of the pitch is nearly flat close to 90, so float rounding is worth more
        // degrees there; the tolerance is 1e-2, ten times the default.
        EXPECT_TRUE(SameRotation(Quat::Euler(q.eulerAngles()), q, 1e-2));
    }
}

// Yaw and roll of the y * x * z decomposition straight from the components, all in double: a
// reference that shares nothing with the code under test but the convention.
Vec3 ReferenceYawAndRoll(const Quat& q) {
    // The formulas below hold for unit quaternions only, so the rounding left in q's length is
    // divided out first.
    const double n = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    const double x = q.x / n, y = q.y / n, z = q.z / n, w = q.w / n;
    // The arguments are sin(yaw) * cos(pitch) and cos(yaw) * cos(pitch), and the roll line has the
    // same form. The shared cosine cancels unless the pitch is exactly 90 or -90, where both
    // arguments would be 0 and the angle lost.
    const double yaw = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    const double roll = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    return {0, float(yaw * kDeg), float(roll * kDeg)};
}

TEST(QuatTest, EulerAnglesNearThePoleSplitYawAndRollAsADoubleReferenceDoes) {
    // These pitches stay 0.001 to 0.009 degrees short of the pole, where the reference can still
    // separate yaw from roll.
    const Vec3 inputs[] = {{89.995f, 30, 20}, {89.999f, 70, -40}, {-89.995f, 10, 80}, {89.991f, 200, 5},
                           {-89.999f, 135, 150}};
    for (const Vec3& input : inputs) {
        SCOPED_TRACE(testing::Message() << input.x << " " << input.y << " " << input.z);
        const Quat q = Quat::Euler(input);
        const Vec3 e = q.eulerAngles();
        const Vec3 reference = ReferenceYawAndRoll(q);
        // Near the pole yaw and roll can trade against each other with hardly any change to the
        // rotation, so SameRotation alone would miss a wrong split.
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, reference.y), 0, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, reference.z), 0, 1e-3f);
    }
}

TEST(QuatTest, AngleAxisAndBack) {
    // The axis need not have unit length, and a zero axis gives identity.
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vec3::Up() * 2), Quat::Euler(0, 90, 0)));
    EXPECT_EQ(Quat::AngleAxis(30, Vec3::Zero()), Quat::Identity());

    float angle = 0;
    Vec3 axis;
    Quat::AngleAxis(60, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-4f);
    EXPECT_TRUE(Near(axis, {kHalfRoot2, kHalfRoot2, 0}));
    Quat::Identity().ToAngleAxis(angle, axis);
    // Identity has no axis of its own; Right is returned, so the caller still gets a unit vector.
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis, Vec3::Right());
}

TEST(QuatTest, AngleTakesTheShortestWay) {
    struct Case {
        Quat a, b;
        float degrees;
    };
    const Quat q = Quat::Euler(10, 20, 30);
    // A yaw of 270 counts as 90 the other way, and q against -q counts as 0.
    const Case cases[] = {
        {Quat::Identity(), Quat::Euler(0, 90, 0), 90},
        {Quat::Identity(), Quat::Euler(0, 270, 0), 90},
        {Quat::Identity(), Quat::Euler(0, 180, 0), 180},
        {Quat::Euler(0, 0, 30), Quat::Euler(0, 0, -30), 60},
        {q, {-q.x, -q.y, -q.z, -q.w}, 0},
        {q, q, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Quat::Angle(c.a, c.b), c.degrees, 2e-3f);
    }
    // The dot product here is about 1 - 4e-9, which a float rounds to 1, so an acos of it would
    // return 0.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 0.01f, 0)), 0.01f, 1e-5f);
}

TEST(QuatTest, LookRotationEdgeCases) {
    struct Case {
        const char* name;
        Vec3 forward, up;
        Quat expected;
    };
    // up is only a hint. Its part along forward is dropped, so {0, 1, 1} acts as up, and when it
    // is zero or parallel to forward the result must still be a definite rotation, such as a pitch
    // of -90 for looking up.
    const Case cases[] = {
        {"forward", Vec3::Forward() * 5, Vec3::Up(), Quat::Identity()},
        {"zero forward", Vec3::Zero(), Vec3::Up(), Quat::Identity()},
        {"back", Vec3::Back(), Vec3::Up(), Quat::Euler(0, 180, 0)},
        {"diagonal", {1, 0, 1}, Vec3::Up(), Quat::Euler(0, 45, 0)},
        {"slanted up is straightened", Vec3::Forward(), {0, 1, 1}, Quat::Identity()},
        {"up to the right", Vec3::Forward(), Vec3::Right(), Quat::Euler(0, 0, -90)},
        {"looking up", Vec3::Up(), Vec3::Up(), Quat::Euler(-90, 0, 0)},
        {"looking down", Vec3::Down(), Vec3::Up(), Quat::Euler(90, 0, 0)},
        {"zero up", Vec3::Right(), Vec3::Zero(), Quat::Euler(0, 90, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quat q = Quat::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, c.expected));
        // SameRotation ignores length, so unit length is checked on its own.
        EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
    }
    // All three axes are checked because a half turn about x would also send forward to back, but
    // would turn up to down.
    const Quat back = Quat::LookRotation(Vec3::Back());
    EXPECT_TRUE(Near(back * Vec3::Forward(), Vec3::Back()));
    EXPECT_TRUE(Near(back * Vec3::Up(), Vec3::Up()));
    EXPECT_TRUE(Near(back * Vec3::Right(), Vec3::Left()));
}

TEST(QuatTest, FromToRotationMapsOneDirectionOntoTheOther) {
    struct Case {
        Vec3 from, to;
        Quat expected;
    };
    // Lengths do not matter, and a zero direction gives identity.
    const Case cases[] = {
        {Vec3::Forward(), Vec3::Right() * 2, Quat::Euler(0, 90, 0)},
        {Vec3::Right(), Vec3::Up(), Quat::Euler(0, 0, 90)},
        {Vec3::Forward(), Vec3::Forward() * 3, Quat::Identity()},
        // A half turn of a level direction stays level: about up.
        {Vec3::Forward(), Vec3::Back(), Quat::Euler(0, 180, 0)},
        {Vec3::Zero(), Vec3::Up(), Quat::Identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y << ", " << c.to.z);
        EXPECT_TRUE(SameRotation(Quat::FromToRotation(c.from, c.to), c.expected));
    }
    const Vec3 from{1, 2, 3}, to{-2, 0.5f, 1};
    // A rotation keeps length, and from and to differ in theirs (about 3.74 and 2.29), so both are
    // normalised before comparing.
    EXPECT_TRUE(Near(Quat::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
}

TEST(QuatTest, InterpolationHalfwayAndAtTheEnds) {
    const Quat start = Quat::Identity();
    const Quat end = Quat::Euler(0, 90, 0);
    // The same rotation as end, but with a negative dot product against start. Interpolating
    // without a sign flip would go 270 degrees the other way and stand at -135 halfway, not at 45.
    const Quat endNegated{-end.x, -end.y, -end.z, -end.w};
    EXPECT_TRUE(SameRotation(Quat::Slerp(start, end, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(start, endNegated, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(start, Quat::Euler(0, 120, 0), 0.25f), Quat::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(start, end, 2), end));
    EXPECT_TRUE(SameRotation(Quat::Slerp(start, end, -1), start));
    EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(start, end, 2), Quat::Euler(0, 180, 0)));
    // The default tolerance of 1e-3 would be a tenth of the expected 0.01 degrees, so a tighter
    // one is passed.
    EXPECT_TRUE(SameRotation(Quat::Slerp(start, Quat::Euler(0, 0.02f, 0), 0.5f), Quat::Euler(0, 0.01f, 0), 1e-4));

    // At the halfway point a normalised straight blend meets the slerp by symmetry. At 0.25 the
    // two differ, so below only length and axis are checked.
    EXPECT_TRUE(SameRotation(Quat::Nlerp(start, end, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Nlerp(start, endNegated, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Nlerp(start, end, 3), end));
    const Quat quarter = Quat::Lerp(start, end, 0.25f);
    EXPECT_EQ(quarter, Quat::Nlerp(start, end, 0.25f));
    EXPECT_NEAR(Quat::Dot(quarter, quarter), 1, 1e-5f);
    // Both ends turn about y alone, so x and z must be exactly 0.
    EXPECT_EQ(quarter.x, 0);
    EXPECT_EQ(quarter.z, 0);
}

TEST(QuatTest, RotateTowardsNeverOvershootsAndArrivesExactly) {
    const Quat start = Quat::Identity();
    const Quat end = Quat::Euler(0, 90, 0);
    struct Case {
        float maxDegrees;
        Quat target;
        Quat expected;
    };
    // Negated signs still lead the short way, and a zero or negative step holds still rather than
    // turning away from the target.
    const Case cases[] = {
        {30, end, Quat::Euler(0, 30, 0)},
        {30, {-end.x, -end.y, -end.z, -end.w}, Quat::Euler(0, 30, 0)},
        {0, end, start},
        {-10, end, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDegrees);
        EXPECT_TRUE(SameRotation(Quat::RotateTowards(start, c.target, c.maxDegrees), c.expected));
    }
    // A step that covers the whole angle returns the target itself; a recomputed quaternion could
    // differ in its last bits and fail the exact comparison.
    EXPECT_EQ(Quat::RotateTowards(start, end, 90), end);
    EXPECT_EQ(Quat::RotateTowards(start, end, 500), end);

    Quat q = start;
    float remaining = 90;
    // Twelve steps of 7 take off 84 of the 90 degrees. The 6 left are less than a step, so the
    // call after the loop must land exactly on end.
    for (int step = 0; step < 12; ++step) {
        q = Quat::RotateTowards(q, end, 7);
        const float now = Quat::Angle(q, end);
        EXPECT_NEAR(now, remaining - 7, 2e-3f);
        remaining = now;
    }
    EXPECT_EQ(Quat::RotateTowards(q, end, 7), end);
}

TEST(QuatTest, NormalizedScalesToUnitAndZeroGivesIdentity) {
    EXPECT_EQ(Quat(0, 0, 0, 2).Normalized(), Quat::Identity());
    const Quat n = Quat(0, 3, 0, 4).Normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    // A length of 1e-6 is treated like 0, so no direction is made out of rounding noise.
    EXPECT_EQ(Quat(0, 0, 0, 0).Normalized(), Quat::Identity());
    EXPECT_EQ(Quat(1e-6f, 0, 0, 0).Normalized(), Quat::Identity());
}

}  // namespace
}  // namespace petri
