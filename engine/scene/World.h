#pragma once
#include <algorithm>
#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypedComponents.h"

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

    // Every object of the loaded scene and the surviving ones; templates excluded. In scene order:
    // the loaded scene first, objects in their order, each object's components in theirs.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        Component* first = nullptr;
        SearchOrder firstOrder{};
        _typed.ForEach<T>([&](Component& c) {
            if (!Searched(c, includeInactive)) return;
            const SearchOrder order = OrderOf(c);
            if (first && !(order < firstOrder)) return;
            first = &c;
            firstOrder = order;
        });
        return first ? As<T>(*first) : nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<std::pair<SearchOrder, Component*>> hits;
        _typed.ForEach<T>([&](Component& c) {
            if (Searched(c, includeInactive)) hits.emplace_back(OrderOf(c), &c);
        });
        std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> found;
        found.reserve(hits.size());
        for (const auto& hit : hits) found.push_back(As<T>(*hit.second));
        return found;
    }

    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        // Made before it is stored: a service may ask for others as it is made, which can grow the list.
        auto made = std::make_unique<T>();
        T& service = *made;
        const std::size_t index = ServiceIndex<T>();
        if (index >= _services.size()) _services.resize(index + 1);
        _services[index] = std::move(made);
        _serviceOrder.push_back(&service);
        return service;
    }
    template <class T>
    T* FindService() const {
        const std::size_t index = ServiceIndex<T>();
        return index < _services.size() ? static_cast<T*>(_services[index].get()) : nullptr;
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
    void Track(Component& component) { _typed.Add(component); }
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
    struct SearchOrder {
        int scene;  // the loaded one first
        std::size_t object;
        std::size_t component;
        auto operator<=>(const SearchOrder&) const = default;
    };
    bool Searched(const Component& component, bool includeInactive) const;
    SearchOrder OrderOf(const Component& component) const;
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(&component);
        else return dynamic_cast<T*>(&component);
    }
    // Each kind of service is numbered the first time one is asked for, the same number in every world.
    static std::size_t NextServiceIndex();
    template <class T>
    static std::size_t ServiceIndex() {
        static const std::size_t index = NextServiceIndex();
        return index;
    }

    void FixedStep();
    void RunStarts();
    void RunPhase(ComponentPhase phase, void (Component::*call)());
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

    TypedComponents _typed;  // outlives the scenes
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _templates;
    std::map<int, std::pair<std::string, std::function<void()>>> _sceneBuilders;
    int _pendingLoad = -1;

    // Per phase, the started, enabled and active components whose class has it; null where removed.
    std::vector<Component*> _phaseLists[Component::kPhaseCount];
    std::size_t _phaseHoles[Component::kPhaseCount] = {};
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

    // By the kind's index: services are looked up many times a frame, and a map keyed by type
    // compares or hashes type names at every lookup.
    std::vector<std::unique_ptr<WorldService>> _services;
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
