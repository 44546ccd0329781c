#pragma once
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletCollisionCommon.h>

namespace petri {

class Collider;

// Ray, overlap and sweep queries against the Bullet world, reporting the colliders the filter
// accepts. An unlimited distance is cut to Physics::kUnlimitedCastDistance. Results come nearest
// first (overlaps in the broadphase's order), one per collider.
class PhysicsQueries {
public:
    PhysicsQueries(btCollisionWorld& world, QueryFilter filter) : _world(world), _filter(filter) {}

    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const;
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) const;
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius) const;
    // Colliders the capsule overlaps where it starts come first, at distance 0, with the normal
    // against the sweep and the point where they touch it.
    std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance) const;

private:
    void TraceRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) const;
    // What a shape placed at pose overlaps, as hits at distance 0.
    std::vector<RaycastHit> Overlaps(btConvexShape& shape, const btTransform& pose) const;

    btCollisionWorld& _world;
    QueryFilter _filter;
};

}  // namespace petri
