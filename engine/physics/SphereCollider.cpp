/*
 * Sizes the sphere from absolute values, so mirrored scales work: radius 0.5 at scale (1, -3, 2)
 * gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Mathf.h"

namespace petri {

ColliderShape SphereCollider::WorldShape(Vec3 lossyScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = Mathf::Abs(radius) * Mathf::Max(Mathf::Abs(lossyScale.x), Mathf::Abs(lossyScale.y), Mathf::Abs(lossyScale.z));
    return shape;
}

}  // namespace petri
