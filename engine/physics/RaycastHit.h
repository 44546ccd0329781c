#pragma once
#include "engine/core/Vec3.h"

namespace petri {

class Collider;
class Transform;

// Where a ray or a sweep met a collider.
struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    // The transform of the collider's rigidbody when it has one, else the collider's own.
    Transform* transform() const;
};

}  // namespace petri
