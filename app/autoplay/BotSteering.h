#pragma once
#include "app/autoplay/SteeringView.h"

namespace petri {

// Where a good player would push the stick: every direction round the dial is tried by running the
// locomotive a moment ahead along it, and the course that keeps clear of germs, blasts and walls while
// taking coins and pickups, and ends in open space within gun range of the germs, wins.
class BotSteering {
public:
    static constexpr int kDirections = 24;

    // A unit direction.
    static Vec2 Direction(const SteeringView& view);
};

}  // namespace petri
