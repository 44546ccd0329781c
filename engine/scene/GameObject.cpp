/*
 * Builds game objects around a transform, gives them to a scene and then links them into the
 * hierarchy. Later changes to a component list drop the cached lookups, and changes of the active
 * flag are reported to the world.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace petri {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return CreateIn(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::CreateIn(std::string name, Transform* parent, std::unique_ptr<Transform> transform, Scene* scene) {
    World& world = World::Instance();
    // An explicit scene wins, then the parent's, then the active one.
    if (!scene) scene = parent ? &parent->gameObject().GetScene() : &world.ActiveScene();
    auto owned = std::make_unique<GameObject>(std::move(transform));
    GameObject& object = *owned;
    object.SetName(std::move(name));
    scene->Adopt(std::move(owned));
    world.Track(*object._transform);
    // False keeps the local values, so the new object's pose is read relative to its parent.
    if (parent) object._transform->SetParent(parent, false);
    return object;
}

GameObject::GameObject(std::unique_ptr<Transform> transform) {
    _transform = transform.get();
    // Wired by hand instead of through Attach, so OnComponentAdded doesn't run for the transform
    // here.
    _transform->_gameObject = this;
    _transform->_transform = _transform;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::Instance().ActiveChanged(*this);
}

bool GameObject::IsTemplate() const { return _scene && !_scene->IsLive(); }

void GameObject::Attach(std::unique_ptr<Component> component, Component::CloneFn clone) {
    Component& c = *component;
    c._gameObject = this;
    c._transform = _transform;
    c._clone = clone;
    _components.push_back(std::move(component));
    // Must come before OnComponentAdded: a cached null would hide the new component from
    // GetComponent calls made there.
    ComponentsChanged();
    detail::OnComponentAdded(c);
}

void GameObject::ComponentsChanged() {
    _lookups.clear();
    _transform->MarkStructureChanged();
}

}  // namespace petri
