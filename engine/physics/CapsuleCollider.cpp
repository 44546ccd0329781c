/*
 * Sizes a capsule from the transform's scale, dropping signs and clamping an out-of-range axis to
 * 0..2.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Mathf.h"

namespace petri {

ColliderShape CapsuleCollider::WorldShape(Vec3 lossyScale) const {
    const float scale[3] = {Mathf::Abs(lossyScale.x), Mathf::Abs(lossyScale.y), Mathf::Abs(lossyScale.z)};
    const int axis = Mathf::Clamp(direction, 0, 2);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.direction = axis;
    // Axis 1 picks scales 2 and 0, the two across it.
    shape.radius = Mathf::Abs(radius) * Mathf::Max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    shape.height = Mathf::Abs(height) * scale[axis];
    return shape;
}

}  // namespace petri
