#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/Quat.h"
#include "engine/physics/ColliderShape.h"

namespace petri {

class Collider;
class Rigidbody;

// A collider's counterpart in the Bullet world while it is registered: its collision object, its
// shape, and the pose and size they were built from.
class ColliderBody {
public:
    enum class Change { None, Moved, Reshaped };

    // The serial is unique per registration, so a collider that leaves and comes back is a new body.
    ColliderBody(Collider& collider, std::uint32_t serial);
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    static ColliderBody* Of(const btCollisionObject* object) {
        return static_cast<ColliderBody*>(object->getUserPointer());
    }

    // Reads the collider's world pose, size and rigidbody; rebuilds the shape when the size changed.
    Change Sync();

    Collider& collider() const { return _collider; }
    std::uint32_t Serial() const { return _serial; }
    // As of the last sync.
    Rigidbody* AttachedRigidbody() const { return _rigidbody; }
    btCollisionObject& Object() { return _object; }

    // Position in the registry, for removal in constant time.
    std::size_t Slot() const { return _slot; }
    void SetSlot(std::size_t slot) { _slot = slot; }

private:
    Collider& _collider;
    std::uint32_t _serial;
    std::size_t _slot = 0;
    Rigidbody* _rigidbody = nullptr;
    btCollisionObject _object;
    std::unique_ptr<btConvexShape> _shape;
    ColliderShape _size;
    Vec3 _position;
    Quat _rotation;
};

}  // namespace petri
