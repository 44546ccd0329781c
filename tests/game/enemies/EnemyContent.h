#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineKinds.h"
#include "engine/assets/Content.h"
#include "engine/platform/Embedded.h"
#include "engine/render/RenderKinds.h"
#include "game/core/CoreKinds.h"
#include "game/enemies/EnemiesKinds.h"
#include "game/toolkit/pool/RegisterPoolContent.h"

namespace petri::test {

// An enemy template without its coin drops and health bars, its parts' included: those name
// pickups and interface templates of other subsystems, and the enemy rig brings a coin of its own.
inline void DropForeignLinks(nlohmann::ordered_json& object) {
    if (object.contains("components")) {
        for (auto& component : object["components"]) {
            if (!component.contains("fields")) continue;
            component["fields"].erase("_drops");
            component["fields"].erase("_healthBarPrefab");
        }
    }
    if (object.contains("children"))
        for (auto& child : object["children"]) DropForeignLinks(child);
}

inline std::string WithoutForeignLinks(std::string_view text) {
    auto root = nlohmann::ordered_json::parse(text);
    DropForeignLinks(root);
    return root.dump(2);
}

// The game's own enemy templates and pool records as embedded in the binary, with the kinds they name.
inline std::vector<ContentFile> EnemyContentFiles() {
    RegisterEngineKinds();
    RegisterRenderKinds();
    RegisterEnemiesKinds();
    RegisterCoreKinds();
    RegisterPoolContent();
    std::vector<ContentFile> files;
    for (const std::string& path : embedded::List("content")) {
        const std::string_view text = *embedded::Find("content", path);
        if (path.starts_with("templates/enemies/")) files.push_back({path, WithoutForeignLinks(text)});
        else if (path == "data/enemies.json") files.push_back({path, std::string(text)});
    }
    return files;
}

}  // namespace petri::test
