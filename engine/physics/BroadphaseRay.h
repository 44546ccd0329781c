#pragma once
#include <btBulletCollisionCommon.h>

namespace petri {

// Fills what a broadphase's ray walk reads of its callback: the ray's inverse direction, the signs
// of its axes and its length, for a ray from `from` to `to`.
inline void AimBroadphaseRay(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        callback.m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
    }
    callback.m_lambda_max = direction.dot(to - from);
}

}  // namespace petri
