/*
 * Computes world poses on demand by walking up the parents and stores just local values, so moving
 * a parent moves its descendants with no update pass. World setters convert into the parent's
 * frame and store through the local setters, which advance the pose stamp. Reparenting also keeps
 * the child lists in step and tells the world when activity flips.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace petri {

// Parent and children start empty and the stamps are new, so the copy is a detached root.
Transform::Transform(const Transform& other)
    : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation), _localScale(other._localScale) {}

Transform::~Transform() = default;

Vec3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

Quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quat q) { SetLocalRotation(_parent ? _parent->Rotation().Inverse() * q : q); }

Vec3 Transform::LossyScale() const { return _parent ? Vec3::Scale(_parent->LossyScale(), _localScale) : _localScale; }

Transform::WorldPose Transform::PoseInWorld() const {
    if (!_parent) return {_localPosition, _localRotation, _localScale};
    const WorldPose above = _parent->PoseInWorld();
    // A parent at x 10 with scale 2 and no rotation puts local x 1 at 10 + 2 * 1 = 12.
    return {above.Apply(_localPosition), above.rotation * _localRotation, Vec3::Scale(above.scale, _localScale)};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes Apply in reverse order: offset, rotation, then scale. An axis with zero scale can't
    // be inverted and yields 0.
    const Vec3 rotated = Rotation().Inverse() * (world - Position());
    const Vec3 s = LossyScale();
    auto safeDiv = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    return {safeDiv(rotated.x, s.x), safeDiv(rotated.y, s.y), safeDiv(rotated.z, s.z)};
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    const Vec3 direction = worldTarget - Position();
    // A target at this very position gives no direction, so the rotation stays.
    if (direction.SqrMagnitude() > 0) SetRotation(Quat::LookRotation(direction, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would form a loop and make the parent walks endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before detaching, since these values depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    const bool wasActive = gameObject().ActiveInHierarchy();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    MarkPoseChanged();
    MarkStructureChanged();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
        auto safeDiv = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
        // World scale 2 under a parent scaled 4 becomes local 0.5.
        _localScale = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)};
    }
    const bool isActive = gameObject().ActiveInHierarchy();
    if (wasActive != isActive) World::Instance().HierarchyActivityChanged(gameObject(), isActive);
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch doesn't end the search: with two children named a, the path a/b tries
        // the second if the first has no b.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::size_t Transform::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // Clamped after the removal: moving A to 3 in A, B, C inserts at 2, giving B, C, A.
    siblings.insert(siblings.begin() + static_cast<long>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->_children.size() : 0); }

}  // namespace petri
