#pragma once
#include <optional>

#include "app/autoplay/SteeringView.h"

namespace petri {

class Enemy;
class SceneController;
class World;

// Gathers what the bot steers by from a running level, as much as a player sees of it: the
// locomotive's place, heading, speed and health bar, the guns on the train, the arena, the coins and pickups lying about,
// the living germs with their size, health bar and, for the kinds known to blast, the blast's reach,
// and how long the wave has lasted.
class SteeringViewReader {
public:
    // A mother's blast reaches about this far, as a player soon learns.
    static constexpr float kMotherBlast = 5.0f;

    // None while the level has no locomotive or no arena.
    std::optional<SteeringView> Read(World& world, SceneController& level);
    // A new scene: its waves are counted afresh.
    void Forget() { _wave.reset(); }

private:
    static void AddGerm(const Enemy& enemy, SteeringView& view);
    float WaveSeconds(const SceneController& level);

    // The wave last seen and when it began.
    std::optional<int> _wave;
    float _waveStart = 0;
};

}  // namespace petri
