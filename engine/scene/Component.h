#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace petri {

class GameObject;
class Transform;
class CloneMap;

// A piece of behaviour or data attached to a game object. Lifecycle: Awake (when created on an active
// object, else when it first becomes active), OnEnable, Start (before its first step), the per-step and
// per-frame calls, OnDisable, OnDestroy (at the end of the frame that asked for the destroy).
class Component : public Object {
public:
    Component() = default;
    // A clone starts detached and unstarted; the engine attaches it to the copied object.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a routine: its first step runs now. Deactivating the object stops it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // After Instantiate copied this component: point references into the original tree at the clone.
    virtual void OnCloned(const CloneMap&) {}

private:
    friend class GameObject;
    friend class World;
    using CloneFn = Component* (*)(const Component&, GameObject&);

    GameObject* _gameObject = nullptr;
    CloneFn _clone = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _queuedForStart = false;
    long _updateSlot = -1;  // index in the world's update list
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace petri
