#pragma once
#include <optional>

#include "app/autoplay/BotSteering.h"

namespace petri {

class SceneController;
class World;

// Gathers what the bot steers by from a running level: the locomotive, the arena, the coins still
// lying about and the living enemies.
class SteeringViewReader {
public:
    // None while the level has no locomotive or no arena.
    static std::optional<SteeringView> Read(World& world, SceneController& level);
};

}  // namespace petri
