#pragma once
#include <vector>

#include "engine/core/Vec2.h"
#include "game/enemies/Borders.h"

namespace petri {

// What the bot looks at when it steers, as a player sees the arena from above: x is world x, y is world z.
struct SteeringView {
    struct Germ {
        Vec2 at;
        // How far its body reaches from `at`.
        float radius = 0.5f;
        // What its health bar shows: a contact costs the train up to that much.
        float health = 30;
        // How far the blast of a kind that blasts reaches; 0 for kinds that only bite.
        float blast = 0;
        // A segment dragged behind another germ's head: the same germ again.
        bool tail = false;
    };
    struct Pickup {
        Vec2 at;
        // A med-kit, worth more the more the train is hurt.
        bool heals = false;
    };

    Vec2 locomotive;
    // The locomotive's unit forward.
    Vec2 heading{0, 1};
    float speed = 10;
    float turnRadius = 3;
    // The locomotive's health bar, 0 to 1.
    float health = 1;
    // Guns on the train that shoot germs from afar; without any, germs must be rammed.
    int guns = 1;
    // How long the wave under way has lasted, as its counter on the screen shows.
    float waveSeconds = 0;
    Borders arena;
    std::vector<Vec2> coins;
    std::vector<Pickup> pickups;
    std::vector<Germ> enemies;
};

}  // namespace petri
