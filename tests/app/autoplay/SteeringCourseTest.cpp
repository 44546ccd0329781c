/*
 * Checks the points SteeringCourse::Run predicts for a locomotive whose stick is held one way.
 * Each step turns the facing toward the stick, by at most speed / turn radius * kStep radians, and
 * then moves straight along it by speed * kStep. The tests cover a straight run, a full swing
 * round, and the first turn on either side of that limit.
 */
#include "app/autoplay/SteeringCourse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr float kSpeed = 10;
constexpr float kTurnRadius = 3.2f;

TEST(SteeringCourseTest, AStickAlongTheHeadingRunsStraightAtTheSpeed) {
    const auto course = SteeringCourse::Run({1, 2}, {0, 1}, {0, 1}, kSpeed, kTurnRadius);
    // The start itself is not in the course: entry 0 is already one step on, hence i + 1.
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        EXPECT_TRUE(test::Near(course[i], {1, 2 + kSpeed * SteeringCourse::kStep * static_cast<float>(i + 1)}, 1e-4f)) << i;
}

TEST(SteeringCourseTest, AStickBehindSwingsRoundNoFasterThanTheTurnRateThenRunsAlongIt) {
    const auto course = SteeringCourse::Run({0, 0}, {0, 1}, {0, -1}, kSpeed, kTurnRadius);
    // The rate is 10 / 3.2 = 3.125 radians a second, turned into degrees because Vec2::Angle gives
    // degrees.
    const float maxTurn = kSpeed / kTurnRadius * SteeringCourse::kStep * Mathf::Rad2Deg;
    Vec2 facing{0, 1};
    Vec2 at;
    for (const Vec2 point : course) {
        // The course holds positions only, so the facing is recovered from the difference between
        // neighbouring points, starting at the origin.
        const Vec2 step = point - at;
        EXPECT_NEAR(step.Magnitude(), kSpeed * SteeringCourse::kStep, 1e-4f);
        EXPECT_LE(Vec2::Angle(facing, step), maxTurn + 1e-3f);
        facing = step.Normalized();
        at = point;
    }
    // Half a turn takes about a second; the course is longer than that.
    EXPECT_TRUE(test::Near(facing, {0, -1}, 1e-4f));
}

constexpr float kMaxTurn = kSpeed / kTurnRadius * SteeringCourse::kStep;  // radians a step

// The standard rotation: up turned by a positive quarter turn becomes (-1, 0), which is left.
Vec2 Turned(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The first step swings toward the stick, by the angle to it but never by more than the full turn;
// counter-clockwise is positive.
struct FirstTurnCase {
    const char* name;
    Vec2 heading;
    Vec2 stick;
    float turn;
};

const Vec2 kUp{0, 1};
// With the usual cross product, up with down gives 0 * -1 - 1 * 0 = -0 and down with up gives +0.
// That sign decides the straight-behind cases, so swapping these vectors reverses their turn.
const Vec2 kDown{0, -1};

// The margin of 0.002 radians puts a stick just inside the limit, where the whole angle is turned,
// or just beyond it, where the turn is cut to the limit. The last clockwise case has heading and
// stick 2.5 radians apart, less than half a turn, so clockwise is the short way.
const FirstTurnCase kFirstTurnCases[] = {
    {"WellInside", kUp, Turned(kUp, 0.5f * kMaxTurn), 0.5f * kMaxTurn},
    {"JustInside", kUp, Turned(kUp, kMaxTurn - 0.002f), kMaxTurn - 0.002f},
    {"JustBeyond", kUp, Turned(kUp, kMaxTurn + 0.002f), kMaxTurn},
    {"WellBeyond", kUp, Turned(kUp, 2.5f), kMaxTurn},
    {"JustInsideClockwise", kUp, Turned(kUp, 0.002f - kMaxTurn), 0.002f - kMaxTurn},
    {"JustBeyondClockwise", kUp, Turned(kUp, -kMaxTurn - 0.002f), -kMaxTurn},
    {"WellBeyondClockwise", Turned(kUp, 1.0f), Turned(kUp, -1.5f), -kMaxTurn},
    // Straight behind, the way round follows the sign of the zero cross product.
    {"StraightBehindGoingUp", kUp, kDown, -kMaxTurn},
    {"StraightBehindGoingDown", kDown, kUp, kMaxTurn},
};

class SteeringCourseFirstTurnTest : public ::testing::TestWithParam<FirstTurnCase> {};

TEST_P(SteeringCourseFirstTurnTest, SwingsByTheAngleToTheStickUpToTheFullTurn) {
    const FirstTurnCase& c = GetParam();
    const Vec2 from{1, 2};
    const auto course = SteeringCourse::Run(from, c.heading, c.stick, kSpeed, kTurnRadius);
    // The turn comes before the move, so even the first point lies along the turned heading and
    // not the original one.
    EXPECT_TRUE(test::Near(course[0], from + Turned(c.heading, c.turn) * (kSpeed * SteeringCourse::kStep), 1e-5f));
}

INSTANTIATE_TEST_SUITE_P(Cases, SteeringCourseFirstTurnTest, ::testing::ValuesIn(kFirstTurnCases),
                         [](const ::testing::TestParamInfo<FirstTurnCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petri
