/*
 * Matches instances to injected fields by exact type. Bindings go in through Add and come out
 * through Find as untyped addresses, and Inject passes the container to the component's registered
 * kind, which asks for what its fields need.
 */
#include "engine/inject/DiContainer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TypeName.h"
#include "engine/core/Log.h"

namespace petri {

void DiContainer::Add(std::type_index type, void* instance, std::shared_ptr<Object*> handle) {
    const auto [it, added] = _bindings.try_emplace(type, Binding{instance, std::move(handle)});
    if (!added) Log::Error("{} is bound twice in one container; the first binding stays.", TypeName(type));
}

void* DiContainer::Find(std::type_index type) const {
    const auto it = _bindings.find(type);
    if (it == _bindings.end()) return nullptr;
    // Instances that aren't engine objects have no handle, so whoever bound them must keep them
    // alive as long as the container is used. An emptied handle means the object is destroyed and
    // its stored address is stale.
    const Binding& binding = it->second;
    if (binding.handle && !*binding.handle) return nullptr;
    return binding.instance;
}

void DiContainer::BindConcrete(Component& component) {
    // The most derived object's address is the address of its concrete class.
    Add(typeid(component), dynamic_cast<void*>(&component), component.RefHandle());
}

void DiContainer::Inject(Component& component) const {
    if (const ComponentKind* kind = ComponentRegistry::KindOf(component)) kind->inject(component, *this);
}

void DiContainer::InjectTree(GameObject& root) const {
    for (const auto& component : root.Components()) Inject(*component);
    for (Transform* child : root.transform().Children()) InjectTree(child->gameObject());
}

void DiContainer::InjectQueued() {
    // Works on a list of its own, so a component queued during injection can't disturb the loop;
    // it waits for the next call.
    auto queued = std::move(_queued);
    _queued.clear();
    for (const auto& component : queued)
        if (component) Inject(*component);
}

GameObject& DiContainer::Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::Instance();
    // Opened before the copy and held until the return, so it spans the injection too.
    World::BuildBatch batch(world);
    GameObject& copy = world.Instantiate(original, parent);
    InjectTree(copy);
    return copy;
}

}  // namespace petri
