/*
 * Halves the scaled edge lengths into a box's half extents; the absolute values keep them
 * non-negative under a mirroring scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Mathf.h"

namespace petri {

ColliderShape BoxCollider::WorldShape(Vec3 lossyScale) const {
    const Vec3 scaled = Vec3::Scale(size, lossyScale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.halfExtents = Vec3{Mathf::Abs(scaled.x), Mathf::Abs(scaled.y), Mathf::Abs(scaled.z)} * 0.5f;
    return shape;
}

}  // namespace petri
