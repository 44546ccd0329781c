/*
 * Checks the easing curves at both ends, at some values worked out by hand, and in the lookup
 * between curves and their names.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace petri {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Walks the enum's own table, so a curve added there is tested without a change here.
    for (const auto& [ease, name] : EnumTable<Ease>::entries) {
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << name;
    }
}

TEST(EaseTest, WorkedValues) {
    // More of the values by hand: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and OutCubic at 0.5 is
    // 1 - 0.125 = 0.875.
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutBack: with s = 1.70158 and p = t - 1 = -0.5: p * p * ((s + 1) * p + s) + 1
    //   = 0.25 * (2.70158 * -0.5 + 1.70158) + 1 = 0.25 * 0.35079 + 1 = 1.0876975.
    const Case cases[] = {
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},  // 0.25 * (2.70158 * 0.5 - 1.70158)
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 1.0f - 0.70710678f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease);
}

TEST(EaseTest, NamesRoundTrip) {
    EXPECT_EQ(EnumName(Ease::OutBack), "OutBack");
    EXPECT_EQ(EnumFromName<Ease>("InOutElastic"), Ease::InOutElastic);
    // An unknown name gives an empty optional rather than some default curve.
    EXPECT_FALSE(EnumFromName<Ease>("Wobbly").has_value());
}

}  // namespace
}  // namespace petri
