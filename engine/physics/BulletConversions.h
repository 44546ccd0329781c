#pragma once
#include <btBulletCollisionCommon.h>

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace petri {

// Both sides use the same quaternion algebra, so components map one to one.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace petri
