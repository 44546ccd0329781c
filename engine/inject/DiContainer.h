#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace petri {

// The injection container of one scene: instances bound by type, handed to the fields that a field list
// marks with `v.Inject(field)`. It binds itself, so a component may inject the container.
class DiContainer {
public:
    DiContainer() { Bind<DiContainer>(*this); }
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // Binds instance as T: its own class, or an interface it implements (`Bind<IShop>(shop)`).
    template <class T>
    void Bind(T& instance) {
        std::shared_ptr<Object*> handle;
        if constexpr (std::is_base_of_v<Object, T>) handle = instance.RefHandle();
        Add(typeid(T), static_cast<void*>(std::addressof(instance)), std::move(handle));
    }
    // Binds a component as its concrete class.
    void BindConcrete(Component& component);

    // The instance bound as T; null when none is, or when it has been destroyed.
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    // Fills the injected fields of a registered component kind; other components are left alone.
    void Inject(Component& component) const;
    // Every component of the tree, inactive ones included.
    void InjectTree(GameObject& root) const;
    void QueueForInject(Component& component) { _queued.emplace_back(&component); }
    void InjectQueued();

    // Copies and injects before the copy's Awake runs.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr) { return Instantiate(source.Root(), parent); }
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& Instantiate(const T& component, Transform* parent = nullptr) {
        World& world = World::Instance();
        World::BuildBatch batch(world);
        T& copy = world.Instantiate(component, parent);
        InjectTree(copy.gameObject());
        return copy;
    }

private:
    struct Binding {
        void* instance;
        std::shared_ptr<Object*> handle;  // set for objects, to notice when they are destroyed
    };
    void Add(std::type_index type, void* instance, std::shared_ptr<Object*> handle);
    void* Find(std::type_index type) const;

    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<Ref<Component>> _queued;
};

}  // namespace petri
