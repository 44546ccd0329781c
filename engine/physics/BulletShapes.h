#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/ColliderShape.h"

namespace petri {

// The Bullet shape of a primitive; its centre is the local origin, a capsule lies along its axis.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);
// The local scaling that turns a shape made at built into one of size now, when there is one: the
// same sphere, or the same capsule along the same axis, with no length of built at zero.
std::optional<btVector3> ScalingBetween(const ColliderShape& built, const ColliderShape& now);

}  // namespace petri
