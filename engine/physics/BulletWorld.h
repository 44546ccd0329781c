#pragma once
#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderBody.h"
#include "engine/physics/FilteredDispatcher.h"
#include "engine/physics/LayeredBroadphase.h"

namespace petri {

class ContactFilter;

// The Bullet collision world: AABB trees by kind of collider with their pair cache, and the filtered
// narrowphase. No dynamics.
class BulletWorld {
public:
    explicit BulletWorld(const ContactFilter& filter);
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void Add(ColliderBody& body);
    // Looks for the body's pairs again after what the filter reads of it changed: after every new
    // look-up of its rigidbody, layer or hearing, and after every change of the filter's rules.
    void Refresh(ColliderBody& body);
    void Remove(ColliderBody& body);
    // Brings the broadphase up to date with what a sync changed.
    void Apply(ColliderBody& body, ColliderBody::Change change);
    // Finds the overlapping pairs and their contact points: the dispatcher's manifolds afterwards.
    void DetectContacts();

    int PairCount() { return _broadphase.getOverlappingPairCache()->getNumOverlappingPairs(); }
    btCollisionWorld& CollisionWorld() { return _world; }
    btDispatcher& Dispatcher() { return _dispatcher; }

private:
    // Bullet's filter fields of the body's proxy carry its layer bit and the layers of the partners
    // it may have: the broadphase keeps apart the trees of kinds that never pair, and the pair gate
    // needs no more for most pairs.
    int Group(const ColliderBody& body) const;
    int Mask(const ColliderBody& body) const;

    // Keeps pairs the filter can never allow out of the pair cache.
    class PairGate : public btOverlapFilterCallback {
    public:
        explicit PairGate(const ContactFilter& filter) : _filter(filter) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    private:
        const ContactFilter& _filter;
    };

    const ContactFilter& _filter;
    PairGate _gate;
    btDefaultCollisionConfiguration _configuration;
    FilteredDispatcher _dispatcher;
    LayeredBroadphase _broadphase;
    btCollisionWorld _world;
};

}  // namespace petri
