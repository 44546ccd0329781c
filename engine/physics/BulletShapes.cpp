/*
 * Builds Bullet shapes from collider primitives and works out whether a built one can be stretched
 * to a new size instead of being replaced. Both functions measure a capsule by the same distance
 * between cap centres, so the factors fit what the shape was built with. An empty scaling means a
 * new shape has to be made.
 */
#include "engine/physics/BulletShapes.h"

#include "engine/core/Mathf.h"
#include "engine/physics/BulletConversions.h"

namespace petri {

namespace {

// Height 2 and radius 0.5 leave 1 between the centres; height 0.8 would give -0.2 and is held at
// 0.
float CapsuleBetween(const ColliderShape& shape) { return Mathf::Max(0.0f, shape.height - 2.0f * shape.radius); }

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule: break;
    }
    // Bullet's capsule height is the distance between the centres of its caps.
    const float between = CapsuleBetween(shape);
    switch (shape.direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(shape.radius, between);
        case 2: return std::make_unique<btCapsuleShapeZ>(shape.radius, between);
        default: return std::make_unique<btCapsuleShape>(shape.radius, between);
    }
}

std::optional<btVector3> ScalingBetween(const ColliderShape& built, const ColliderShape& now) {
    if (built.kind != now.kind || built.direction != now.direction) return std::nullopt;
    switch (now.kind) {
        // A new box may choose a smaller margin than a scaled one keeps.
        case ColliderShape::Kind::Box: return std::nullopt;
        case ColliderShape::Kind::Sphere: {
            if (built.radius <= 0) return std::nullopt;
            const float s = now.radius / built.radius;
            return btVector3(s, s, s);
        }
        case ColliderShape::Kind::Capsule: break;
    }
    const float from = CapsuleBetween(built);
    // A capsule built without a straight part has nothing to stretch, and the divisions below need
    // both lengths above zero.
    if (built.radius <= 0 || from <= 0) return std::nullopt;
    btVector3 scaling;
    scaling.setValue(now.radius / built.radius, now.radius / built.radius, now.radius / built.radius);
    // Radius 0.5 to 1 with height 2 to 6 gives 2 across and 4 / 1 = 4 along.
    scaling[now.direction] = CapsuleBetween(now) / from;
    return scaling;
}

}  // namespace petri
