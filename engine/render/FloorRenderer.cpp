/*
 * Lists the floor in the current render registry while it is enabled and builds its rim mesh on
 * demand.
 */
#include "engine/render/FloorRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace petri {

const std::shared_ptr<const Mesh>& FloorRenderer::RimMesh() const {
    const RimKey key{size, cornerRadius, rimWidth, rimHeight};
    // Any changed dimension makes a new mesh with a new id, never an edit of the old.
    if (!_rim || !(key == _rimKey)) {
        _rimKey = key;
        _rim = std::make_shared<const Mesh>(Mesh::DishRim(size.x * 0.5f, size.y * 0.5f, cornerRadius, rimWidth, rimHeight));
    }
    return _rim;
}

void FloorRenderer::OnEnable() { RenderRegistry::Current().Add(*this); }

void FloorRenderer::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri
