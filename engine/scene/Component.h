#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace petri {

class GameObject;
class Transform;
class CloneMap;
class TypedComponents;

namespace detail {
// One address per type, for caches keyed by a searched type.
template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}
}  // namespace detail

// The per-step and per-frame calls, as bits of the set a class overrides.
enum class ComponentPhase : unsigned char { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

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
    Transform& transform() const { return *_transform; }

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
    friend class TypedComponents;
    using CloneFn = Component* (*)(const Component&, GameObject&);
    static constexpr int kPhaseCount = 3;

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // the object's, which never changes
    CloneFn _clone = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _queuedForStart = false;
    unsigned char _phases = 0;  // the ComponentPhase bits the class overrides
    bool _updating = false;     // started, enabled and active: in the world's phase lists
    long _phaseSlots[kPhaseCount] = {-1, -1, -1};  // index in each of the world's phase lists
    std::vector<Component*>* _class = nullptr;     // the members of its class in TypedComponents
    std::size_t _classSlot = 0;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace petri
