/*
 * Keeps a material's float properties in a small list searched in order by exact name; setting a
 * known name overwrites its value, so names stay unique.
 */
#include "engine/render/Material.h"

namespace petri {

void Material::SetFloat(std::string_view property, float value) {
    for (auto& [name, v] : _floats)
        if (name == property) {
            v = value;
            return;
        }
    _floats.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    for (const auto& [name, v] : _floats)
        if (name == property) return v;
    return 0;
}

}  // namespace petri
