#include "app/autoplay/BotSteering.h"

#include <algorithm>
#include <limits>

namespace petri {
namespace {

// A wall right ahead and a crowd right on top outweigh any coin.
constexpr float kWallWeight = 2.5f;
constexpr float kCrowdWeight = 6.0f;

// 0 at `distance` or farther, 1 at 0.
float Closeness(float gap, float distance) { return std::clamp((distance - gap) / distance, 0.0f, 1.0f); }

}  // namespace

Vec2 BotSteering::Direction(const SteeringView& view) {
    // With no coin to take, the last germs of a wave are hunted down, or the wave never ends.
    const Vec2 goal = view.coins.empty() ? TowardNearest(view.locomotive, view.enemies)
                                         : TowardNearest(view.locomotive, view.coins);
    return (goal + OffWalls(view) + AwayFromCrowd(view)).Normalized();
}

Vec2 BotSteering::TowardNearest(Vec2 from, const std::vector<Vec2>& points) {
    float nearest = std::numeric_limits<float>::max();
    Vec2 toward;
    for (const Vec2 point : points) {
        const float distance = (point - from).SqrMagnitude();
        if (distance >= nearest) continue;
        nearest = distance;
        toward = (point - from).Normalized();
    }
    return toward;
}

Vec2 BotSteering::OffWalls(const SteeringView& view) {
    const Vec2 at = view.locomotive;
    const Borders& arena = view.arena;
    const Vec2 push{Closeness(at.x - arena.Left, kWallDistance) - Closeness(arena.Right - at.x, kWallDistance),
                    Closeness(at.y - arena.Down, kWallDistance) - Closeness(arena.Up - at.y, kWallDistance)};
    return push * kWallWeight;
}

Vec2 BotSteering::AwayFromCrowd(const SteeringView& view) {
    Vec2 sum;
    int count = 0;
    for (const Vec2 enemy : view.enemies) {
        if ((enemy - view.locomotive).SqrMagnitude() > kCrowdDistance * kCrowdDistance) continue;
        sum += enemy;
        ++count;
    }
    // A lone germ is no crowd: the locomotive rams it and the melee wagons behind reach it.
    if (count < kCrowdCount) return {};
    const Vec2 away = view.locomotive - sum / static_cast<float>(count);
    return away.Normalized() * (kCrowdWeight * std::max(Closeness(away.Magnitude(), kCrowdDistance), 0.25f));
}

}  // namespace petri
