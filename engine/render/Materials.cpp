/*
 * Resolves names to shared materials through one map, making palette colours and the default on
 * first request, so later requests get the same object.
 */
#include "engine/render/Materials.h"

#include "engine/core/Log.h"
#include "engine/render/Palette.h"

namespace petri {

std::shared_ptr<Material> Materials::Get(std::string_view name) {
    if (const auto it = _byName.find(name); it != _byName.end()) return it->second;
    if (const auto color = Palette::Find(name)) return Add(Material(std::string(name), *color));
    Log::Warning("No material named \"{}\"; drawing it plain white.", name);
    auto fallback = Default();
    // Storing the fallback under the missing name limits the warning to the first request. It is
    // the default material itself, so a change to it shows under both names.
    _byName.emplace(std::string(name), fallback);
    return fallback;
}

std::shared_ptr<Material> Materials::Add(Material material) {
    auto shared = std::make_shared<Material>(std::move(material));
    // Only the map entry is replaced; holders of the earlier material keep it.
    _byName[shared->Name()] = shared;
    return shared;
}

std::shared_ptr<Material> Materials::Default() {
    constexpr std::string_view kDefault = "Default";
    if (const auto it = _byName.find(kDefault); it != _byName.end()) return it->second;
    return Add(Material(std::string(kDefault)));
}

}  // namespace petri
