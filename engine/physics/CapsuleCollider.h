#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/Collider.h"

namespace petri {

class CapsuleCollider : public FieldComponent<CapsuleCollider, Collider> {
public:
    // The scale along the axis stretches the height; the larger of the other two sizes the radius.
    ColliderShape WorldShape(Vec3 lossyScale) const override;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }

    float radius = 0.5f;
    // End to end, caps included; a height below twice the radius leaves a sphere.
    float height = 2.0f;
    // The axis: 0 x, 1 y, 2 z.
    int direction = 1;
};

}  // namespace petri
