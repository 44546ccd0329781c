#include "engine/physics/ColliderBody.h"

#include "engine/physics/BulletConversions.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace petri {

ColliderBody::ColliderBody(Collider& collider, std::uint32_t serial) : _collider(collider), _serial(serial) {
    _object.setUserPointer(this);
}

ColliderBody::Change ColliderBody::Sync() {
    const Transform& t = _collider.transform();
    _rigidbody = _collider.AttachedRigidbody();
    Change change = Change::None;
    if (const ColliderShape size = _collider.WorldShape(t.LossyScale()); !_shape || size != _size) {
        _size = size;
        _shape = MakeBulletShape(size);
        _object.setCollisionShape(_shape.get());
        change = Change::Reshaped;
    }
    const Vec3 position = t.TransformPoint(_collider.center);
    const Quat rotation = t.Rotation();
    if (change == Change::Reshaped || position != _position || rotation != _rotation) {
        _position = position;
        _rotation = rotation;
        _object.setWorldTransform(ToBullet(position, rotation));
        if (change == Change::None) change = Change::Moved;
    }
    return change;
}

}  // namespace petri
