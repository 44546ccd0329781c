#include "app/autoplay/BotSteering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

// The level's arena: x in [-10, 10], z in [-16, 16].
const Borders kArena({-10, 0, 16}, {10, 0, -16});

SteeringView At(Vec2 locomotive, std::vector<Vec2> coins = {}, std::vector<Vec2> enemies = {}) {
    return {locomotive, kArena, std::move(coins), std::move(enemies)};
}

TEST(BotSteeringTest, TheStickFollowsCoinsAndKeepsOffWallsAndCrowds) {
    const struct {
        const char* what;
        SteeringView view;
        Vec2 expected;
    } cases[] = {
        {"nothing around: hold the course", At({0, 0}), {0, 0}},
        {"the nearest of two coins", At({0, 0}, {{4, 0}, {0, -8}}), {1, 0}},
        {"off the left wall", At({-9, 0}), {1, 0}},
        {"off the bottom wall", At({3, -14}), {0, 1}},
        {"out of the upper right corner", At({9, 15}), {-0.70710678f, -0.70710678f}},
        {"away from a crowd close by", At({0, 0}, {}, {{2, 0}, {2, 1}, {2, -1}}), {-1, 0}},
        {"with no coin about, the nearest enemy beyond the crowd's reach is hunted", At({0, 0}, {}, {{6, 0}, {0, 7}}), {1, 0}},
        {"a coin comes before any enemy", At({0, 0}, {{0, -8}}, {{6, 0}}), {0, -1}},
        // The crowd's push of 6 * 0.6 away, the pull toward the nearest germ, (2, 1), ahead.
        {"two close by are a crowd", At({0, 0}, {}, {{2, 1}, {2, -1}}),
         Vec2{2 / std::sqrt(5.0f) - 3.6f, 1 / std::sqrt(5.0f)}.Normalized()},
        {"a lone enemy close by is hunted, not fled", At({0, 0}, {}, {{2, 0}}), {1, 0}},
        {"a wall right ahead outweighs the coin by it", At({-9.5f, 0}, {{-9.9f, 0}}), {1, 0}},
        // Wall push (3 - 1) / 3 * 2.5 sideways, the coin's pull of 1 ahead.
        {"a coin draws the train along a wall", At({-9, 0}, {{-9, 10}}), Vec2{5.0f / 3, 1}.Normalized()},
    };
    for (const auto& c : cases) EXPECT_TRUE(test::Near(BotSteering::Direction(c.view), c.expected, 1e-4f)) << c.what;
}

TEST(BotSteeringTest, ADirectionIsAUnitVector) {
    const Vec2 direction = BotSteering::Direction(At({8, 14}, {{0, 0}, {1, 1}}, {{9, 15.5f}, {7, 15}}));
    EXPECT_NEAR(direction.Magnitude(), 1.0f, 1e-5f);
    // The corner and the crowd both lie up and to the right.
    EXPECT_LT(direction.x, 0);
    EXPECT_LT(direction.y, 0);
}

}  // namespace
}  // namespace petri
