#pragma once
#include "engine/physics/Collider.h"

namespace petri {

class BoxCollider : public Collider {
public:
    ColliderShape WorldShape(Vec3 lossyScale) const override;

    // Edge lengths in local units.
    Vec3 size = Vec3::One();
};

}  // namespace petri
