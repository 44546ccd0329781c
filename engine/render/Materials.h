#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace petri {

// The shared materials of a world, by name. A name nobody registered but the palette knows
// gives a material of that palette colour, so content can say "Kokka" and get the germ green.
class Materials : public WorldService {
public:
    // The registered material, else one made from the palette colour of that name, else the
    // default white one with a warning.
    std::shared_ptr<Material> Get(std::string_view name);
    // Registers a material under its name, replacing one of the same name.
    std::shared_ptr<Material> Add(Material material);
    // Plain white, for renderers given no material.
    std::shared_ptr<Material> Default();

    static std::shared_ptr<Material> Shared(std::string_view name) { return World::Instance().Service<Materials>().Get(name); }

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _byName;
};

}  // namespace petri
