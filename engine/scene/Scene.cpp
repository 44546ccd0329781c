/*
 * Owns its game objects in an unordered vector; each object stores its own slot, so Release needs
 * no search.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace petri {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (!object->transform().Parent()) roots.push_back(object.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    object->_sceneIndex = _objects.size();
    _objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    // The object must belong to this scene, since its stored slot is used without a check.
    const std::size_t index = object._sceneIndex;
    std::unique_ptr<GameObject> owned = std::move(_objects[index]);
    if (index + 1 != _objects.size()) {
        // The last object fills the gap: releasing slot 1 of 4 moves slot 3 to 1.
        _objects[index] = std::move(_objects.back());
        _objects[index]->_sceneIndex = index;
    }
    _objects.pop_back();
    return owned;
}

}  // namespace petri
