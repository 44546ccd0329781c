/*
 * A box given by its edge lengths; its field list visits the base collider's fields first, then
 * its own size.
 */
#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/Collider.h"

namespace petri {

class BoxCollider : public FieldComponent<BoxCollider, Collider> {
public:
    ColliderShape WorldShape(Vec3 lossyScale) const override;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("size", size);
    }

    // Edge lengths in local units.
    Vec3 size = Vec3::One();
};

}  // namespace petri
