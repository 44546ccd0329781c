#include "app/autoplay/SteeringCourse.h"

#include <gtest/gtest.h>

#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr float kSpeed = 10;
constexpr float kTurnRadius = 3.2f;

TEST(SteeringCourseTest, AStickAlongTheHeadingRunsStraightAtTheSpeed) {
    const auto course = SteeringCourse::Run({1, 2}, {0, 1}, {0, 1}, kSpeed, kTurnRadius);
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        EXPECT_TRUE(test::Near(course[i], {1, 2 + kSpeed * SteeringCourse::kStep * static_cast<float>(i + 1)}, 1e-4f)) << i;
}

TEST(SteeringCourseTest, AStickBehindSwingsRoundNoFasterThanTheTurnRateThenRunsAlongIt) {
    const auto course = SteeringCourse::Run({0, 0}, {0, 1}, {0, -1}, kSpeed, kTurnRadius);
    const float maxTurn = kSpeed / kTurnRadius * SteeringCourse::kStep * Mathf::Rad2Deg;
    Vec2 facing{0, 1};
    Vec2 at;
    for (const Vec2 point : course) {
        const Vec2 step = point - at;
        EXPECT_NEAR(step.Magnitude(), kSpeed * SteeringCourse::kStep, 1e-4f);
        EXPECT_LE(Vec2::Angle(facing, step), maxTurn + 1e-3f);
        facing = step.Normalized();
        at = point;
    }
    // Half a turn takes about a second; the course is longer than that.
    EXPECT_TRUE(test::Near(facing, {0, -1}, 1e-4f));
}

}  // namespace
}  // namespace petri
