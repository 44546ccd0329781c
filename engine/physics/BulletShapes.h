#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/ColliderShape.h"

namespace petri {

// The Bullet shape of a primitive; its centre is the local origin, a capsule lies along its axis.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace petri
