#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace petri {

// Base of the components that draw a surface with a material: mesh, sprite and trail renderers.
// sharedMaterial() is the material as given, shared with every renderer using it; material()
// gives this renderer its own copy the first time it is asked, so a change shows on this one only.
class Renderable : public Component {
public:
    Renderable() = default;
    // A copy draws with the same material but has no copy of its own yet.
    Renderable(const Renderable& other)
        : Component(other), _materialName(other._materialName), _material(other._material) {}

    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& material();
    // Draws with this material as its own: material() will not copy it again.
    void SetMaterial(std::shared_ptr<Material> material);

protected:
    // Content names the material; it is looked up on first use.
    std::string _materialName;

private:
    mutable std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace petri
