#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace petri {

// A service that lives as long as the world (physics, tweens, rendering, input...).
class WorldService {
public:
    virtual ~WorldService() = default;
};

// The engine instance: the scenes, the frame loop, the routine scheduler and the services.
// Frame order: fixed steps (FixedUpdate, physics, routines waiting for the step) as often as the
// accumulated time allows; Update; routines waiting for the frame or for time; tweens; LateUpdate;
// render; destroys; scene load.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Instance();
    static bool Exists();

    // One frame of the given real duration.
    void Frame(double realSeconds);
    void RunFrames(int count, double frameSeconds = 1.0 / 60.0);
    // Runs frames until this much scaled game time has passed (or real time, at time scale 0).
    void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);

    // Scenes by index; a builder fills a fresh scene.
    void RegisterScene(int index, std::string name, std::function<void()> build);
    bool HasScene(int index) const { return _sceneBuilders.count(index) > 0; }
    // The index of the scene registered under this name.
    std::optional<int> FindScene(std::string_view name) const;
    // Takes effect after the current frame (at once when no frame is running).
    void LoadScene(int index);
    Scene& ActiveScene() const { return *_active; }
    Scene& PersistentScene() const { return *_persistent; }
    Scene& Templates() const { return *_templates; }
    void DontDestroyOnLoad(GameObject& object);

    // Copies an object tree with its components; references into the tree point at the copy.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    template <class T>
    T& Instantiate(const T& component, Transform* parent = nullptr) {
        const GameObject& source = component.gameObject();
        const auto& components = source.Components();
        std::size_t index = 0;
        while (components[index].get() != &component) ++index;
        return static_cast<T&>(*Instantiate(source, parent).Components().at(index));
    }

    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);

    // Every object of the loaded scene and the surviving ones; templates excluded.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : {_active.get(), _persistent.get()})
            for (const auto& object : scene->Objects())
                if (includeInactive || object->ActiveInHierarchy())
                    if (auto* c = object->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : {_active.get(), _persistent.get()})
            for (const auto& object : scene->Objects())
                if (includeInactive || object->ActiveInHierarchy())
                    for (T* c : object->GetComponents<T>()) found.push_back(c);
        return found;
    }

    template <class T>
    T& Service() {
        auto& slot = _services[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>();
            _serviceOrder.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* FindService() const {
        const auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Hooks for the services, in frame order.
    Event<> afterFixedStep;  // physics contacts
    Event<> tweenStep;
    Event<> render;
    Event<> sceneLoaded;
    // The application lost (true) or regained (false) the foreground; save points listen.
    Event<bool> applicationPause;
    Event<> applicationQuit;

    bool InFrame() const { return _inFrame; }

    // Plumbing for GameObject and Component.
    void ComponentAdded(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void ActiveChanged(GameObject& object);
    void HierarchyActivityChanged(GameObject& object, bool active);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);

    // Suspends Awake and OnEnable while a tree is being built, so they see it whole.
    class BuildBatch {
    public:
        explicit BuildBatch(World& world) : _world(world) { ++_world._buildDepth; }
        ~BuildBatch();
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;

    private:
        World& _world;
    };

private:
    void FixedStep();
    void RunStarts();
    void RunPhase(void (Component::*phase)());
    void ResumeRoutines(WaitKind kind);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void FinishDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ApplySceneLoad();
    void Activate(Component& component);
    void Deactivate(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void PropagateActive(GameObject& object, bool active);
    void AddToUpdates(Component& component);
    void RemoveFromUpdates(Component& component);
    void CompactUpdates();
    void CloneInto(const GameObject& original, Transform* parent, Scene& scene, CloneMap& map,
                   std::vector<Component*>& clones, GameObject*& root);
    void DestroyScene(Scene& scene);

    static World* _instance;

    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _templates;
    std::map<int, std::pair<std::string, std::function<void()>>> _sceneBuilders;
    int _pendingLoad = -1;

    std::vector<Component*> _updates;  // started, enabled and active; null where removed
    std::vector<Component*> _pendingStarts;
    std::vector<Component*> _pendingAwakes;
    int _buildDepth = 0;

    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double at;
    };
    std::vector<PendingDestroy> _destroys;

    std::vector<std::shared_ptr<RoutineState>> _routines;

    std::map<std::type_index, std::unique_ptr<WorldService>> _services;
    std::vector<WorldService*> _serviceOrder;
    bool _inFrame = false;
};

// Short forms used throughout the game code.
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return World::Instance().Instantiate(original, parent);
}
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
    return World::Instance().Instantiate(component, parent);
}
inline void Destroy(GameObject& object, float delaySeconds = 0) { World::Instance().Destroy(object, delaySeconds); }
inline void Destroy(Component& component) { World::Instance().Destroy(component); }

}  // namespace petri
