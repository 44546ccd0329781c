/*
 * Keeps a collider's Bullet object in step with the scene by comparing the hierarchy's stamps with
 * the clock values saved at the last look-up and the last sync. Inspect walks the parents once,
 * refreshes rigidbody, layer and listeners if the structure changed, and reports whether Update is
 * due. Update then rescales or rebuilds the shape, moves the object and returns what kind of
 * change it made. Resolve leaves its findings in two flags that stay set until they are taken.
 */
#include "engine/physics/ColliderBody.h"

#include "engine/physics/BulletConversions.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace petri {

ColliderBody::ColliderBody(Collider& collider, std::uint32_t serial)
    : _trigger(collider.isTrigger), _collider(collider), _transform(collider.transform()), _serial(serial) {
    // ColliderBody::Of reads this pointer back to get from a collision object to its body.
    _object.setUserPointer(this);
}

std::vector<ColliderBody::Ear> ColliderBody::EarsOf(const Collider& collider) {
    GameObject& self = collider.gameObject();
    const Rigidbody* body = collider.AttachedRigidbody();
    // A rigidbody on the collider's own object is left out, or that object's listeners would be
    // listed twice.
    GameObject* targets[2] = {&self, body && &body->gameObject() != &self ? &body->gameObject() : nullptr};
    std::vector<Ear> ears;
    for (GameObject* target : targets) {
        if (!target) continue;
        for (const auto& component : target->Components())
            if (auto* listener = dynamic_cast<ContactListener*>(component.get()))
                ears.push_back({listener, target, listener->Hearing()});
    }
    return ears;
}

void ColliderBody::Resolve() {
    // Zero marks a body never looked up: its first Resolve has no earlier values to compare, so it
    // raises neither flag.
    const bool first = _resolvedAt == 0;
    const Rigidbody* rigidbody = _rigidbody;
    const int layer = _layer;
    const std::uint32_t byTriggers = _heardByTriggers;
    const std::uint32_t bySolids = _heardBySolids;

    _resolvedAt = Transform::Clock();
    _rigidbody = _collider.AttachedRigidbody();
    _layer = _collider.gameObject().Layer();
    _ears = EarsOf(_collider);
    _heardByTriggers = _heardBySolids = 0;
    _phases = 0;
    for (const Ear& ear : _ears) {
        if (ear.hearing.phases & kTriggerPhases) _heardByTriggers |= ear.hearing.layers;
        if (ear.hearing.phases & kCollisionPhases) _heardBySolids |= ear.hearing.layers;
        _phases |= ear.hearing.phases;
    }
    if (first) return;
    const bool sameBody = rigidbody == _rigidbody && layer == _layer;
    // Only bits new to a mask count: layers 0b011 becoming 0b110 gain 0b100, while 0b011 becoming
    // 0b001 gains nothing and raises just the filter flag.
    if (sameBody && ((_heardByTriggers & ~byTriggers) || (_heardBySolids & ~bySolids))) _hearingGained = true;
    if (!sameBody || byTriggers != _heardByTriggers || bySolids != _heardBySolids) _filterChanged = true;
}

const std::vector<ColliderBody::Ear>& ColliderBody::Ears() {
    if (StructureChanged()) Resolve();
    return _ears;
}

bool ColliderBody::Hears(int layer, bool trigger) const {
    return ((trigger ? _heardByTriggers : _heardBySolids) & LayerBit(layer)) != 0;
}

bool ColliderBody::StructureChanged() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (t->StructureStamp() > _resolvedAt) return true;
    return false;
}

bool ColliderBody::OutOfDate(bool poseChanged) const {
    // The collider's own fields carry no stamp, so they are compared at unit scale.
    return poseChanged || !_shape || _collider.center != _center || _collider.WorldShape(Vec3::One()) != _localSize;
}

void ColliderBody::PrefetchLinked() const {
    _transform.PrefetchHierarchy();
    _collider.PrefetchFields();
}

bool ColliderBody::Inspect() {
    bool structure = false;
    bool pose = false;
    for (const Transform* t = &_transform; t; t = t->Parent()) {
        structure = structure || t->StructureStamp() > _resolvedAt;
        pose = pose || t->PoseStamp() > _syncedAt;
    }
    if (structure) Resolve();
    _trigger = _collider.isTrigger;
    return OutOfDate(pose);
}

ColliderBody::Change ColliderBody::Update() {
    _localSize = _collider.WorldShape(Vec3::One());
    _center = _collider.center;
    _syncedAt = Transform::Clock();

    const Transform::WorldPose pose = _transform.PoseInWorld();
    Change change = Change::None;
    if (const ColliderShape size = _collider.WorldShape(pose.scale); !_shape || size != _size) change = Reshape(size);
    const Vec3 position = pose.Apply(_collider.center);
    const Quat rotation = pose.rotation;
    if (change != Change::None || position != _position || rotation != _rotation) {
        _position = position;
        _rotation = rotation;
        _object.setWorldTransform(ToBullet(position, rotation));
        if (change == Change::None) change = Change::Moved;
    }
    return change;
}

ColliderBody::Change ColliderBody::Reshape(const ColliderShape& size) {
    _size = size;
    // Scaling is always relative to the size the shape was made at, so _builtSize stays put on a
    // rescale: a sphere built at radius 1 that grows to 2 and then 3 is scaled by 2, then by 3.
    if (_shape)
        if (const auto scaling = ScalingBetween(_builtSize, size)) {
            _shape->setLocalScaling(*scaling);
            return Change::Rescaled;
        }
    _builtSize = size;
    _shape = MakeBulletShape(size);
    // The object holds a plain pointer and the assignment above destroyed the old shape, so it
    // must be pointed at the new one before anything reads it.
    _object.setCollisionShape(_shape.get());
    return Change::Reshaped;
}

}  // namespace petri
