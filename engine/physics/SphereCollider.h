#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/Collider.h"

namespace petri {

class SphereCollider : public FieldComponent<SphereCollider, Collider> {
public:
    // A sphere stays round: the largest axis of the scale sizes it.
    ColliderShape WorldShape(Vec3 lossyScale) const override;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("radius", radius);
    }

    float radius = 0.5f;
};

}  // namespace petri
