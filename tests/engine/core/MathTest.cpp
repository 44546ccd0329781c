/*
 * Pins the scalar helpers of Mathf and the parsing and arithmetic of Color with tables of worked
 * values. The angle rows settle which way ties and wraps go, the rounding rows what halves,
 * overflow and NaN give, and the damping test pairs single worked steps with a long run that may
 * not overshoot. Table loops put the row's input into the failure output, so a failing row names
 * itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

namespace petri {
namespace {

// Holds two inputs and a result: from and to angles in one test, a value and the length it wraps
// in for others.
struct AngleCase {
    float a, b, expected;
};

TEST(MathfTest, DeltaAngleIsTheShortestTurn) {
    // A half turn comes out as +180 from either side: 0 to 180 and 180 to 0 agree. From -720 to 45
    // is 765, which less two full turns is 45.
    const AngleCase cases[] = {
        {0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {180, 0, 180}, {0, 540, 180}, {-720, 45, 45}, {30, 30, 0}, {90, -270, 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " to " << c.b;
    }
}

TEST(MathfTest, MoveTowardsAngleGoesTheShortWayAndReturnsTheTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // On arrival the target comes back as written: 350 to 10 by 30 gives 10, not 370, and 0 to 720
    // gives 720 because the turn between them is 0.
    const Case cases[] = {
        {350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5}, {0, 180, 90, 90}, {0, 90, 0, 0}, {0, 720, 5, 720},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
            << c.current << " to " << c.target << " by " << c.maxDelta;
    }
    // LerpAngle adds a share of the short turn and does not wrap the sum: 350 + 20 * 0.5 = 360 and
    // 10 - 20 * 0.5 = 0. The t of 2 in the last case is clamped to 1.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2), 90, 1e-4f);
}

TEST(MathfTest, RepeatWrapsIntoTheLength) {
    // Negative input wraps upward: -1 in 3 gives 2, where std::fmod would give -1. A full length
    // counts as 0.
    const AngleCase cases[] = {
        {5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {0.5f, 1, 0.5f}, {-0.25f, 1, 0.75f}, {720.5f, 360, 0.5f}, {-360, 360, 0},
    };
    for (const AngleCase& c : cases) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " in " << c.b;
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    // The wave repeats after twice the length: 4 in 3 is one past the top and gives 2, 7 in 3 is 7
    // - 6 = 1. Negative input mirrors, so -1 gives 1.
    const AngleCase cases[] = {
        {0, 3, 0}, {1, 3, 1}, {3, 3, 3}, {4, 3, 2}, {6, 3, 0}, {7, 3, 1}, {-1, 3, 1}, {2.5f, 1, 0.5f},
    };
    for (const AngleCase& c : cases) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-4f) << c.a << " in " << c.b;
}

TEST(MathfTest, ClampMinMaxKeepTheCommonType) {
    // One float argument makes the result float. If the type followed the int arguments, Max(1,
    // 2.5f) below would be cut to 2.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(1.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(7, 0, 5)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Max(1, 2.0f)), float>);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0, 1), 0.0f);
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp01(3), 1.0f);
    EXPECT_EQ(Mathf::Min(3, 1, 2), 1);
    EXPECT_EQ(Mathf::Max(1, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Max(-4, -9), -4);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    // Zero of either sign gives 1, so the result is never 0 in these cases.
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-3), -1);
    EXPECT_EQ(Mathf::Sign(0.1f), 1);
}

TEST(MathfTest, LerpsAndMoveTowards) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 10), 1);
    // The range may run downward: (3.5 - 4) / (2 - 4) = 0.25. An empty range, next, gives 0 where
    // the division would be by zero.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(Mathf::MoveTowards(1, 5, 1.5f), 2.5f);
    EXPECT_EQ(Mathf::MoveTowards(1, -5, 2), -1);
    EXPECT_EQ(Mathf::MoveTowards(1, 1.5f, 2), 1.5f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0, 0));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The tolerance shrinks near zero, so even 1e-30 is told apart from 0.
    EXPECT_FALSE(Mathf::Approximately(0, 1e-30f));
}

TEST(MathfTest, RoundingToInt) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Values beyond int saturate and
    // NaN gives 0, cases in which a plain cast would be undefined behaviour.
    const Case cases[] = {
        {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},   {-2.5f, -2, -3, -2}, {1.4f, 1, 1, 2},
        {-1.6f, -2, -2, -1}, {0, 0, 0, 0},       {5, 5, 5, 5},        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},     {NAN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

TEST(MathfTest, SmoothDampStepsLikeACriticallyDampedSpring) {
    // One step of 0.1 s toward 10 with a smooth time of 1 s, worked by hand: omega = 2, x = 0.2,
    // decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3) = 0.818947.
    float velocity = 0;
    // The offset is -10 and temp = 2 * -10 * 0.1 = -2, so the value is 10 + (-10 - 2) * decay =
    // 0.172634 and the velocity 2 * 2 * decay = 3.275789.
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1, 0.1f), 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);

    // A top speed of 2 lets it chase a target at most 2 away.
    velocity = 0;
    // The reach is top speed times smooth time, 2 * 1, so the step runs toward 2: 2 - 2.4 *
    // 0.818947 = 0.034527.
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1, 0.1f, 2), 0.034527f, 1e-5f);
    EXPECT_NEAR(velocity, 0.655158f, 1e-5f);

    // A time step of zero must leave value and velocity exactly as they were, with no division by
    // the step showing through.
    velocity = 1;
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 1, 0), 3);
    EXPECT_EQ(velocity, 1);

    float value = 0;
    velocity = 0;
    // 500 steps of 0.02 s make 10 s, over 33 smooth times. The check inside the loop catches an
    // overshoot that has died away by the end.
    for (int i = 0; i < 500; ++i) {
        value = Mathf::SmoothDamp(value, 1, velocity, 0.3f, 0.02f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1, 1e-4f);
}

TEST(ColorTest, FromHexAcceptsSixOrEightDigits) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Eight digits put alpha last, so 80 becomes 128 / 255; six leave it at 1.
    const Case cases[] = {
        {"#FF0000", Color::Red()},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#123456", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}},
        {"#aBcDeF00", {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = Color::FromHex(c.text);
        // ASSERT guards the dereferences below, which need a value in the optional.
        ASSERT_TRUE(color.has_value());
        EXPECT_FLOAT_EQ(color->r, c.expected.r);
        EXPECT_FLOAT_EQ(color->g, c.expected.g);
        EXPECT_FLOAT_EQ(color->b, c.expected.b);
        EXPECT_FLOAT_EQ(color->a, c.expected.a);
    }
}

TEST(ColorTest, FromHexRejectsEverythingElse) {
    // "#FF00-1" has the right length, but its last pair would still read as a number to a parser
    // that accepts signs.
    for (const char* text : {"", "#", "FF0000", "#FFF", "#FF00000", "#FF0000000", "#GG0000", "#FF0000 ", " #FF0000",
                             "#FF00-1", "red"}) {
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
    }
}

TEST(ColorTest, ArithmeticLerpAndAlpha) {
    // Alpha takes part in the arithmetic and nothing is clamped, so two opaque colours add up to
    // an alpha of 2.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::White() - Color::Red(), Color(0, 1, 1, 0));
    EXPECT_EQ(Color(0.5f, 1, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(2.0f * Color::Gray(), Color(1, 1, 1, 2));
    EXPECT_EQ(Color::White() / 4, Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::Red().WithAlpha(0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Color::Clear().a, 0);
    EXPECT_EQ(Color{}.a, 1);
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f), Color(0.2f, 0.4f, 0.6f, 1));
}

}  // namespace
}  // namespace petri
