/*
 * Finds a renderer's material by name on first use and splits off a private copy when material()
 * is first called. The ownership flag decides whether that copy is still due.
 */
#include "engine/render/Renderable.h"

#include "engine/render/Materials.h"

namespace petri {

const std::shared_ptr<Material>& Renderable::sharedMaterial() const {
    // A null material counts as not yet looked up, so setting null here returns to the named or
    // default one.
    if (!_material) {
        auto& materials = World::Instance().Service<Materials>();
        _material = _materialName.empty() ? materials.Default() : materials.Get(_materialName);
    }
    return _material;
}

void Renderable::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderable::material() {
    if (!_ownsMaterial) {
        Material copy = *sharedMaterial();
        copy.SetName(copy.Name() + " (Instance)");
        _material = std::make_shared<Material>(std::move(copy));
        _ownsMaterial = true;
    }
    return _material;
}

void Renderable::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = true;
}

}  // namespace petri
