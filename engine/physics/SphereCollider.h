#pragma once
#include "engine/physics/Collider.h"

namespace petri {

class SphereCollider : public Collider {
public:
    // A sphere stays round: the largest axis of the scale sizes it.
    ColliderShape WorldShape(Vec3 lossyScale) const override;

    float radius = 0.5f;
};

}  // namespace petri
