/*
 * Lists the renderer in the current render registry while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace petri {

const std::shared_ptr<const Mesh>& MeshRenderer::mesh() const {
    // An empty mesh, as after SetMesh with null, falls back to the primitive here.
    if (!_mesh) _mesh = Mesh::Primitive(_primitive);
    return _mesh;
}

void MeshRenderer::SetPrimitive(PrimitiveType primitive) {
    _primitive = primitive;
    _mesh = Mesh::Primitive(primitive);
}

void MeshRenderer::OnEnable() { RenderRegistry::Current().Add(*this); }

void MeshRenderer::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri
