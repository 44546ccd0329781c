#pragma once
#include "engine/core/Vec3.h"

namespace petri {

// A collider's primitive in world units, scale applied: all Bullet needs to build its shape.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vec3 halfExtents;    // box
    float radius = 0;    // sphere, capsule
    float height = 0;    // capsule, end to end, caps included
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace petri
