#pragma once
#include <vector>

#include "engine/core/Vec2.h"
#include "game/enemies/Borders.h"

namespace petri {

// What the bot looks at when it steers, seen from above: x is world x, y is world z.
struct SteeringView {
    Vec2 locomotive;
    Borders arena;
    std::vector<Vec2> coins;
    std::vector<Vec2> enemies;
};

// Where a sensible player would push the stick: toward the nearest coin (the nearest enemy when no
// coin lies about), off walls that are close and away from a crowd of enemies that is close.
class BotSteering {
public:
    static constexpr float kWallDistance = 3;
    static constexpr float kCrowdDistance = 5;
    static constexpr int kCrowdCount = 2;

    // A unit direction, or zero when nothing calls for a turn (hold the course).
    static Vec2 Direction(const SteeringView& view);

private:
    static Vec2 TowardNearest(Vec2 from, const std::vector<Vec2>& points);
    static Vec2 OffWalls(const SteeringView& view);
    static Vec2 AwayFromCrowd(const SteeringView& view);
};

}  // namespace petri
