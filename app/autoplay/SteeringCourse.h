#pragma once
#include <array>

#include "engine/core/Vec2.h"

namespace petri {

// Where the locomotive runs over the next moments while the stick is held one way: it swings toward
// the stick at its full turn rate and drives on at its speed.
class SteeringCourse {
public:
    static constexpr float kStep = 0.1f;
    static constexpr int kSteps = 14;
    using Points = std::array<Vec2, kSteps>;

    // Point i is where the locomotive is (i + 1) * kStep seconds on.
    static Points Run(Vec2 from, Vec2 heading, Vec2 stick, float speed, float turnRadius);
};

}  // namespace petri
