#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace petri {

class Scene;

namespace detail {
void OnComponentAdded(Component& component);
}

// A node of a scene: a name, tag and layer, an active flag, a transform and components.
class GameObject : public Object {
public:
    // A new object in the active scene (or under parent, in the parent's scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (the interface's rectangles).
    template <class TransformT>
    static GameObject& CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateIn(std::move(name), parent, std::make_unique<TransformT>());
    }
    static GameObject& CreateIn(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                Scene* scene = nullptr);

    explicit GameObject(std::unique_ptr<Transform> transform);
    ~GameObject() override;

    Transform& transform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        _layer = layer;
        _transform->MarkStructureChanged();
    }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& component = *owned;
        component._phases = PhasesOf<T>();
        Attach(std::move(owned), CloneFnFor<T>());
        return component;
    }

    // The first component that is a T. Answers are kept per type until the component list changes,
    // so repeated lookups from the game's updates cost no cast.
    template <class T>
    T* GetComponent() const {
        const void* key = detail::TypeKey<T>();
        for (const Lookup& lookup : _lookups)
            if (lookup.type == key) return static_cast<T*>(lookup.found);
        T* found = nullptr;
        for (const auto& c : _components)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        _lookups.push_back({key, found});
        return found;
    }
    // Every component that is a T. The kept first-of-type answer turns away objects with none
    // before their components are cast: most objects asked for a kind carry none of it.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (!GetComponent<T>()) return found;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Searches this object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->Parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    bool IsTemplate() const;

private:
    friend class World;
    friend class Scene;

    // A class overrides a phase when the name resolves to a declaration below Component.
    template <class T>
    static constexpr unsigned char PhasesOf() {
        using Plain = void (Component::*)();
        unsigned phases = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) phases |= static_cast<unsigned>(ComponentPhase::FixedUpdate);
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) phases |= static_cast<unsigned>(ComponentPhase::Update);
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) phases |= static_cast<unsigned>(ComponentPhase::LateUpdate);
        return static_cast<unsigned char>(phases);
    }
    template <class T>
    static Component::CloneFn CloneFnFor() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original, GameObject& target) -> Component* {
                return &target.AddComponent<T>(static_cast<const T&>(original));
            };
        } else {
            return nullptr;
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (Transform* child : _transform->Children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component, Component::CloneFn clone);
    void ComponentsChanged();

    struct Lookup {
        const void* type;
        void* found;  // a T*, or null
    };

    std::vector<std::unique_ptr<Component>> _components;  // the transform is the first
    mutable std::vector<Lookup> _lookups;                 // answers of GetComponent by type
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::size_t _sceneIndex = 0;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace petri
