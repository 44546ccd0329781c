#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Quat.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactListener.h"

namespace petri {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collider's counterpart in the Bullet world while it is registered: its collision object, its
// shape, and the pose and size they were built from; with what its contacts need every step (its
// rigidbody, layer and listeners), looked up again only when its object or one above it changed.
// What every step reads of every body sits at its start, on cache lines of its own.
class alignas(64) ColliderBody {
public:
    enum class Change { None, Moved, Rescaled, Reshaped };

    // One listener that hears this collider's contacts, on the collider's object or its rigidbody's.
    struct Ear {
        ContactListener* listener;
        GameObject* target;
        ContactHearing hearing;
    };

    // The serial is unique per registration, so a collider that leaves and comes back is a new body.
    ColliderBody(Collider& collider, std::uint32_t serial);
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    static ColliderBody* Of(const btCollisionObject* object) {
        return static_cast<ColliderBody*>(object->getUserPointer());
    }

    // Looks up rigidbody, layer and listeners again if the object or one above it changed, and tells
    // whether the pose or size is out of date: one walk up the hierarchy for both.
    bool Inspect();
    // Asks the cache, ahead of Inspect, for what it reads: the body's own lines, then (once those have
    // arrived) its transform's and collider's. The sync visits thousands of bodies scattered over the
    // heap, and without being asked ahead it waits on each of those lines in turn.
    void PrefetchOwn() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void PrefetchLinked() const;
    // Brings the pose and size up to date: for a new body, or one Inspect found out of date.
    Change Update();
    // Whether the object or one above it changed since the last look-up.
    bool StructureChanged() const;
    // Looks up rigidbody, layer and listeners again, now.
    void Resolve();
    // Whether a look-up since the last ask found listeners hearing more layers, with the same
    // rigidbody and layer: pairs that may start to matter while already touching.
    bool TakeHearingGained() { return std::exchange(_hearingGained, false); }
    // Whether a look-up since the last ask changed what the contact filter reads (rigidbody, layer,
    // hearing), so the broadphase must look for this body's pairs again.
    bool TakeFilterChanged() { return std::exchange(_filterChanged, false); }
    // The listeners as of now: resolved again first when the hierarchy changed since.
    const std::vector<Ear>& Ears();

    Collider& collider() const { return _collider; }
    std::uint32_t Serial() const { return _serial; }
    // As of the last sync.
    Rigidbody* AttachedRigidbody() const { return _rigidbody; }
    int Layer() const { return _layer; }
    // The collider's isTrigger as of the last Inspect, kept beside the rest of what the contact
    // filter reads.
    bool IsTrigger() const { return _trigger; }
    // Whether a listener of this body hears contacts of the kind with a collider on the layer.
    bool Hears(int layer, bool trigger) const;
    // Whether the collider was told to ignore some other collider, before it joined or since: only
    // then can a pair of it be an ignored one.
    bool MayIgnore() const { return _mayIgnore; }
    void MarkMayIgnore() { _mayIgnore = true; }
    // The layers its listeners hear, of either kind.
    std::uint32_t HeardLayers() const { return _heardByTriggers | _heardBySolids; }
    // The phases its listeners hear.
    unsigned HeardPhases() const { return _phases; }
    btCollisionObject& Object() { return _object; }

    // Position in the registry, for removal in constant time.
    std::size_t Slot() const { return _slot; }
    void SetSlot(std::size_t slot) { _slot = slot; }

    // Finds a collider's listeners the slow way, for a collider that left the world.
    static std::vector<Ear> EarsOf(const Collider& collider);

private:
    bool OutOfDate(bool poseChanged) const;
    Change Reshape(const ColliderShape& size);

    // What the contact filter reads of every pair, first, so one cache line holds it.
    Rigidbody* _rigidbody = nullptr;
    int _layer = 0;
    std::uint32_t _heardByTriggers = 0;
    std::uint32_t _heardBySolids = 0;
    unsigned _phases = 0;
    bool _trigger;
    bool _mayIgnore = false;
    // Then what every sync reads to tell whether the body is out of date.
    Collider& _collider;
    const Transform& _transform;  // the collider's, which never changes
    std::uint32_t _serial;
    bool _hearingGained = false;
    bool _filterChanged = false;
    std::uint64_t _resolvedAt = 0;
    std::uint64_t _syncedAt = 0;
    std::unique_ptr<btConvexShape> _shape;
    ColliderShape _localSize;  // at unit scale, to see the collider's own fields change
    Vec3 _center;
    std::size_t _slot = 0;
    std::vector<Ear> _ears;
    btCollisionObject _object;
    ColliderShape _builtSize;  // the size the shape was made at; local scaling covers the rest
    ColliderShape _size;
    Vec3 _position;
    Quat _rotation;
};

}  // namespace petri
