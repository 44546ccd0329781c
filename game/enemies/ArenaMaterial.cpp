/*
 * Builds the material from the asset's name and colours, then reuses it.
 */
#include "game/enemies/ArenaMaterial.h"

namespace petri {

const std::shared_ptr<Material>& ArenaMaterial::Shared() const {
    if (!_material) _material = std::make_shared<Material>(AssetName(), color, emission);
    return _material;
}

}  // namespace petri
