#pragma once
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace petri {

// One recorded point of the train's path: where the path ran and how the locomotive's model leaned there.
struct Mark {
    Mark(Vec3 position, Quat rotation) : Position(position), Rotation(rotation) {}

    Vec3 Position;
    Quat Rotation;
    // Distance from the previous mark; 0 for the first one.
    float deltaDistance = 0.0f;
};

}  // namespace petri
