/*
 * Answers ray, overlap and sweep queries by letting Bullet gather objects through callbacks that
 * ask the QueryFilter first, then turning what they collected into RaycastHit values. Rays go
 * through TraceRay, which picks candidate boxes from the broadphase and tests them in order of
 * entry. Overlaps places a temporary probe in the world's contact test; sphere queries return its
 * colliders, and capsule casts put its results ahead of a convex sweep. Bullet reports fractions
 * of the cast, so every distance is a fraction times the length MakeCast settled on.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <optional>

#include "engine/core/Mathf.h"
#include "engine/physics/BroadphaseRay.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Physics.h"

namespace petri {

namespace {

struct Cast {
    Vec3 direction;
    float length = 0;
};

// A unit direction and a finite length, or nothing for a zero direction or distance.
std::optional<Cast> MakeCast(Vec3 direction, float maxDistance) {
    const Vec3 unit = direction.Normalized();
    // The negated comparison refuses a NaN distance as well as zero and negative ones.
    if (unit == Vec3::Zero() || !(maxDistance > 0)) return std::nullopt;
    // Infinity becomes 10000 here, which keeps the end point finite. Callers must scale fractions
    // by this length, not by the distance they were given.
    return Cast{unit, Mathf::Min(maxDistance, Physics::kUnlimitedCastDistance)};
}

// Expects an object that belongs to a ColliderBody, since the result of Of is not checked. Objects
// that passed QueryFilter::Accepts meet this.
Collider* ColliderOf(const btCollisionObject* object) { return &ColliderBody::Of(object)->collider(); }

// The colliders whose boxes a ray crosses, with the fraction of the ray where it enters each box.
class RayCandidates : public btBroadphaseRayCallback {
public:
    RayCandidates(const QueryFilter& filter, const btVector3& from, const btVector3& to) : _filter(filter), _from(from), _to(to) {
        // The broadphase reads the ray's direction data from the base class, so it has to be set
        // before rayTest is given this object.
        AimBroadphaseRay(*this, from, to);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!_filter.Accepts(*proxy)) return true;
        // btRayAabb reads this as the furthest fraction to consider and overwrites it with the
        // entry point. Starting at 1 covers the whole ray; a ray that begins inside the box gets
        // 0.
        btScalar enter = 1;
        btVector3 normal;
        if (btRayAabb(_from, _to, proxy->m_aabbMin, proxy->m_aabbMax, enter, normal))
            found.push_back({enter, static_cast<btCollisionObject*>(proxy->m_clientObject)});
        return true;
    }

    struct Candidate {
        btScalar enter;
        btCollisionObject* object;
    };
    std::vector<Candidate> found;

private:
    // Held by reference, so the filter must outlive the callback; the queries pass their own
    // member.
    const QueryFilter& _filter;
    btVector3 _from;
    btVector3 _to;
};

class SweepHits : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepHits(const QueryFilter& filter) : _filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(*proxy); }
    // Keeps every hit: the closest fraction stays at 1, so no object is culled.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Despite their names, the point and normal are in world space when Bullet sweeps against
        // a convex shape, so no transform is applied.
        hits.push_back({result.m_hitCollisionObject, result.m_hitFraction, FromBullet(result.m_hitPointLocal),
                        FromBullet(result.m_hitNormalLocal)});
        return m_closestHitFraction;
    }

    struct Hit {
        const btCollisionObject* object;
        float fraction;
        Vec3 point;
        Vec3 normal;
    };
    std::vector<Hit> hits;

private:
    const QueryFilter& _filter;
};

// Bullet calls addSingleResult once per contact point, so the same object can come up several
// times. The two vectors grow together: points[i] is the first touching point found on objects[i].
class OverlapHits : public btCollisionWorld::ContactResultCallback {
public:
    OverlapHits(const QueryFilter& filter, const btCollisionObject& probe) : _filter(filter), _probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(*proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points of shapes that are close but still apart, with a positive
        // distance. Exactly 0 counts as touching.
        if (point.getDistance() > 0) return 0;
        // The probe can be on either side of the pair, so the other object is found by comparing
        // addresses, and the point is taken from that object's surface.
        const bool otherIsA = a->getCollisionObject() != &_probe;
        const btCollisionObject* other = otherIsA ? a->getCollisionObject() : b->getCollisionObject();
        if (std::find(objects.begin(), objects.end(), other) != objects.end()) return 0;
        objects.push_back(other);
        points.push_back(FromBullet(otherIsA ? point.getPositionWorldOnA() : point.getPositionWorldOnB()));
        return 0;
    }

    std::vector<const btCollisionObject*> objects;
    std::vector<Vec3> points;

private:
    const QueryFilter& _filter;
    const btCollisionObject& _probe;
};

void SortByDistance(std::vector<RaycastHit>& hits) {
    // Stable, so hits at equal distances keep their order: in a capsule cast the starting overlaps
    // stay ahead of sweep hits that are also at 0.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

bool PhysicsQueries::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const {
    // Cleared first, so after a miss the caller finds a null collider and not an earlier result.
    hit = {};
    const auto cast = MakeCast(direction, maxDistance);
    if (!cast) return false;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + cast->direction * cast->length);
    btCollisionWorld::ClosestRayResultCallback ray(from, to);
    TraceRay(from, to, ray);
    if (!ray.hasHit()) return false;
    hit = {FromBullet(ray.m_hitPointWorld), FromBullet(ray.m_hitNormalWorld).Normalized(),
           ray.m_closestHitFraction * cast->length, ColliderOf(ray.m_collisionObject)};
    return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) const {
    const auto cast = MakeCast(direction, maxDistance);
    if (!cast) return {};
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + cast->direction * cast->length);
    // This callback leaves its closest fraction at 1, so TraceRay never stops early and every
    // candidate is tested.
    btCollisionWorld::AllHitsRayResultCallback ray(from, to);
    TraceRay(from, to, ray);
    std::vector<RaycastHit> hits;
    for (int i = 0; i < ray.m_collisionObjects.size(); ++i)
        hits.push_back({FromBullet(ray.m_hitPointWorld[i]), FromBullet(ray.m_hitNormalWorld[i]).Normalized(),
                        ray.m_hitFractions[i] * cast->length, ColliderOf(ray.m_collisionObjects[i])});
    SortByDistance(hits);
    return hits;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vec3 center, float radius) const {
    btSphereShape sphere(Mathf::Abs(radius));
    std::vector<Collider*> colliders;
    for (const RaycastHit& hit : Overlaps(sphere, ToBullet(center, Quat::Identity()))) colliders.push_back(hit.collider);
    return colliders;
}

std::vector<RaycastHit> PhysicsQueries::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                       float maxDistance) const {
    const auto cast = MakeCast(direction, maxDistance);
    if (!cast) return {};
    const Vec3 axis = point2 - point1;
    ColliderShape size;
    size.kind = ColliderShape::Kind::Capsule;
    size.radius = Mathf::Abs(radius);
    // The height includes both caps: centres 2 apart with radius 0.5 give 3. Coinciding centres
    // give twice the radius, which is a sphere.
    size.height = axis.Magnitude() + 2.0f * size.radius;
    const auto capsule = MakeBulletShape(size);
    // The capsule is built upright and turned onto the axis. Coinciding centres leave no axis to
    // turn to, so it stays upright.
    const Quat tilt = axis.Normalized() == Vec3::Zero() ? Quat::Identity() : Quat::FromToRotation(Vec3::Up(), axis);
    const btTransform start = ToBullet((point1 + point2) * 0.5f, tilt);
    // The same tilt at both ends makes the sweep a pure translation.
    const btTransform end = ToBullet((point1 + point2) * 0.5f + cast->direction * cast->length, tilt);

    std::vector<RaycastHit> hits = Overlaps(*capsule, start);
    // Overlaps leaves the normals at zero; a shape already touching has no surface it was met on,
    // so the reverse of the sweep stands in.
    for (RaycastHit& hit : hits) hit.normal = -cast->direction;
    SweepHits sweep(_filter);
    _world.convexSweepTest(capsule.get(), start, end, sweep);
    const std::size_t overlapping = hits.size();
    for (const SweepHits::Hit& h : sweep.hits) {
        Collider* collider = ColliderOf(h.object);
        // Worked out again on each turn, because the push_back below may reallocate and invalidate
        // iterators.
        const auto last = hits.begin() + static_cast<std::ptrdiff_t>(overlapping);
        // The sweep can report a collider that was already overlapped at the start. The overlap
        // entry wins, which keeps one hit per collider.
        if (std::find_if(hits.begin(), last, [collider](const RaycastHit& o) { return o.collider == collider; }) != last) continue;
        hits.push_back({h.point, h.normal.Normalized(), h.fraction * cast->length, collider});
    }
    SortByDistance(hits);
    return hits;
}

// Bullet's own ray test runs the narrowphase on every box along the ray; nearest first, a ray that
// only wants the closest hit stops at the first box beyond it.
void PhysicsQueries::TraceRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) const {
    // Bullet's default subsimplex cast misses curved surfaces by millimetres; GJK hits them.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    RayCandidates candidates(_filter, from, to);
    _world.getBroadphase()->rayTest(from, to, candidates);
    auto& found = candidates.found;
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.enter < b.enter; });
    btTransform fromPose = btTransform::getIdentity();
    btTransform toPose = btTransform::getIdentity();
    fromPose.setOrigin(from);
    toPose.setOrigin(to);
    for (const auto& candidate : found) {
        // A shape lies within its box, so it cannot be hit before the ray enters that box. With a
        // hit at 0.3, a box entered at 0.2 is still tested, while one entered at 0.4 ends the
        // loop, as do all after it in the sorted order.
        if (candidate.enter > result.m_closestHitFraction) break;
        btCollisionWorld::rayTestSingle(fromPose, toPose, candidate.object, candidate.object->getCollisionShape(),
                                        candidate.object->getWorldTransform(), result);
    }
}

std::vector<RaycastHit> PhysicsQueries::Overlaps(btConvexShape& shape, const btTransform& pose) const {
    // The probe is never added to the world, so it needs no removal and only has to live until
    // contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapHits overlaps(_filter, probe);
    _world.contactTest(&probe, overlaps);
    std::vector<RaycastHit> hits;
    for (std::size_t i = 0; i < overlaps.objects.size(); ++i) hits.push_back({overlaps.points[i], {}, 0, ColliderOf(overlaps.objects[i])});
    return hits;
}

}  // namespace petri
