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
}

int BulletWorld::Group(const ColliderBody& body) const { return static_cast<int>(LayerBit(body.Layer())); }

int BulletWorld::Mask(const ColliderBody& body) const { return static_cast<int>(_filter.LayersOfPartners(body)); }

void BulletWorld::Add(ColliderBody& body) { _world.addCollisionObject(&body.Object(), Group(body), Mask(body)); }

void BulletWorld::Refresh(ColliderBody& body) {
    // The new proxy is made with the filter fields of the old one, and they choose its tree.
    btBroadphaseProxy& proxy = *body.Object().getBroadphaseHandle();
    proxy.m_collisionFilterGroup = Group(body);
    proxy.m_collisionFilterMask = Mask(body);
    _world.refreshBroadphaseProxy(&body.Object());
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
    _broadphase.calculateOverlappingPairs(&_dispatcher);
    _dispatcher.dispatchAllCollisionPairs(_broadphase.getOverlappingPairCache(), _world.getDispatchInfo(), &_dispatcher);
}

}  // namespace petri
