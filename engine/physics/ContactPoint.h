#pragma once
#include "engine/core/Vec3.h"

namespace petri {

// One point where two solid colliders touch, seen from the collider receiving the contact.
struct ContactPoint {
    Vec3 point;
    // Unit vector from the other collider toward the receiving one: pushing the receiver along it
    // separates the two.
    Vec3 normal;
    // Negative while the shapes overlap.
    float separation = 0;
};

}  // namespace petri
