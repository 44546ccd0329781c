#pragma once
#include "engine/core/Vec3.h"
#include "engine/scene/Component.h"

namespace petri {

// Drives its object round a circle on the floor, facing the way it goes.
class Orbiter : public Component {
public:
    Orbiter(Vec3 centre, float radius, float degreesPerSecond, float phaseDegrees)
        : centre(centre), radius(radius), degreesPerSecond(degreesPerSecond), phaseDegrees(phaseDegrees) {}

    Vec3 centre;
    float radius;
    float degreesPerSecond;
    float phaseDegrees;

    void Start() override { Update(); }
    void Update() override;
};

}  // namespace petri
