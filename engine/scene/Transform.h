#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Component.h"

namespace petri {

// Position, rotation and scale in a hierarchy. Every game object has exactly one, as its first component.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;
    // Copies the local pose (not the hierarchy) as a transform of the same kind.
    virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        MarkPoseChanged();
    }
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q) {
        _localRotation = q;
        MarkPoseChanged();
    }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        MarkPoseChanged();
    }
    Vec3 LocalEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 LossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    void SetForward(Vec3 forward) { SetRotation(Quat::LookRotation(forward)); }

    Vec3 TransformPoint(Vec3 local) const { return PoseInWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    // Rotates by Euler angles about the local axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(_localRotation * Quat::Euler(eulerDegrees)); }
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

    Transform* Parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& other) const;

    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    // A child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Stamps from one clock, so a cache over a chain of transforms can tell whether anything on it
    // changed since it last looked: the local pose (or the parent), and the object's make-up (its
    // components, layer or parent).
    std::uint64_t PoseStamp() const { return _poseStamp; }
    std::uint64_t StructureStamp() const { return _structureStamp; }
    static std::uint64_t Clock() { return _clock; }
    void MarkPoseChanged() { _poseStamp = ++_clock; }
    void MarkStructureChanged() { _structureStamp = ++_clock; }
    // Asks the cache for what a walk up the hierarchy reads (the parent and the stamps), ahead of a
    // loop over many transforms.
    void PrefetchHierarchy() const {
        __builtin_prefetch(&_parent);
        __builtin_prefetch(&_structureStamp);
    }

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        // What TransformPoint gives for `local`.
        Vec3 Apply(Vec3 local) const { return position + rotation * Vec3::Scale(scale, local); }
    };
    // Position, rotation and lossy scale in one walk up the hierarchy, each worked out exactly as
    // its own getter does, for a caller that needs more than one of them.
    WorldPose PoseInWorld() const;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // The world lists no transform for the phases, so no kind of transform may have one.
    void FixedUpdate() final {}
    void Update() final {}
    void LateUpdate() final {}

    Vec3 _localPosition = Vec3::Zero();
    Quat _localRotation = Quat::Identity();
    Vec3 _localScale = Vec3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _poseStamp = ++_clock;
    std::uint64_t _structureStamp = _poseStamp;
    static inline std::uint64_t _clock = 0;
};

}  // namespace petri
