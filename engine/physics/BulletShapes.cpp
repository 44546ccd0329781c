#include "engine/physics/BulletShapes.h"

#include "engine/core/Mathf.h"
#include "engine/physics/BulletConversions.h"

namespace petri {

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule: break;
    }
    // Bullet's capsule height is the distance between the centres of its caps.
    const float between = Mathf::Max(0.0f, shape.height - 2.0f * shape.radius);
    switch (shape.direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(shape.radius, between);
        case 2: return std::make_unique<btCapsuleShapeZ>(shape.radius, between);
        default: return std::make_unique<btCapsuleShape>(shape.radius, between);
    }
}

}  // namespace petri
