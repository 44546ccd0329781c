#pragma once
#include <memory>

#include "engine/assets/FieldComponent.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"

namespace petri {

// Draws a mesh with a material at its object's transform. Renderers of the same mesh are drawn
// together in one instanced call, whatever their materials.
class MeshRenderer : public FieldComponent<MeshRenderer, Renderable> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType primitive, std::shared_ptr<Material> material = nullptr) : _primitive(primitive) {
        if (material) SetSharedMaterial(std::move(material));
    }
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material) : _mesh(std::move(mesh)) {
        if (material) SetSharedMaterial(std::move(material));
    }

    const std::shared_ptr<const Mesh>& mesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    void SetPrimitive(PrimitiveType primitive);

    // A soft round shadow on the floor under it.
    bool castShadows = true;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("mesh", _primitive);
        v("material", _materialName);
        v("castShadows", castShadows);
    }

private:
    PrimitiveType _primitive = PrimitiveType::Box;
    mutable std::shared_ptr<const Mesh> _mesh;
};

}  // namespace petri
