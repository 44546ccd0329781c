#include "engine/physics/BulletWorld.h"

#include "engine/physics/ContactFilter.h"

namespace petri {

bool BulletWorld::PairGate::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Most pairs are turned away by what the proxies carry (see Stamp), before either body is read.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    const ColliderBody* bodyA = ColliderBody::Of(static_cast<const btCollisionObject*>(a->m_clientObject));
    const ColliderBody* bodyB = ColliderBody::Of(static_cast<const btCollisionObject*>(b->m_clientObject));
    return !bodyA || !bodyB || _filter.MayEverAllow(*bodyA, *bodyB);
}

BulletWorld::BulletWorld(const ContactFilter& filter)
    : _filter(filter), _gate(filter), _dispatcher(&_configuration, filter), _world(&_dispatcher, &_broadphase, &_configuration) {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_gate);
    // Pairs are found once per step over the whole tree instead of once per moved collider.
    _broadphase.m_deferedcollide = true;
}

void BulletWorld::Add(ColliderBody& body) {
    _world.addCollisionObject(&body.Object());
    Stamp(body);
}

void BulletWorld::Refresh(ColliderBody& body) {
    _world.refreshBroadphaseProxy(&body.Object());
    Stamp(body);
}

void BulletWorld::Stamp(ColliderBody& body) {
    btBroadphaseProxy& proxy = *body.Object().getBroadphaseHandle();
    proxy.m_collisionFilterGroup = static_cast<int>(LayerBit(body.Layer()));
    proxy.m_collisionFilterMask = static_cast<int>(_filter.LayersOfPartners(body));
}

void BulletWorld::Remove(ColliderBody& body) { _world.removeCollisionObject(&body.Object()); }

void BulletWorld::Apply(ColliderBody& body, ColliderBody::Change change) {
    if (change == ColliderBody::Change::None) return;
    // The pair algorithms were made for the old shape; the pairs themselves stay. A rescaled shape
    // keeps its algorithms.
    if (change == ColliderBody::Change::Reshaped)
        _broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.Object().getBroadphaseHandle(), &_dispatcher);
    _world.updateSingleAabb(&body.Object());
}

void BulletWorld::DetectContacts() {
    // Every body's AABB was updated when it was synced, so the world's own pass over all is skipped.
    _world.computeOverlappingPairs();
    _dispatcher.dispatchAllCollisionPairs(_broadphase.getOverlappingPairCache(), _world.getDispatchInfo(), &_dispatcher);
}

}  // namespace petri
