#pragma once
#include <string>
#include <vector>

#include "engine/EngineKinds.h"
#include "engine/assets/Content.h"
#include "engine/platform/Embedded.h"
#include "engine/render/RenderKinds.h"
#include "game/enemies/EnemiesKinds.h"
#include "game/level/LevelKinds.h"
#include "game/toolkit/pool/RegisterPoolContent.h"

namespace petri::test {

// The game's own enemy templates and pool records as embedded in the binary, with the kinds they name.
inline std::vector<ContentFile> EnemyContentFiles() {
    RegisterEngineKinds();
    RegisterRenderKinds();
    RegisterEnemiesKinds();
    RegisterLevelKinds();
    RegisterPoolContent();
    std::vector<ContentFile> files;
    for (const std::string& path : embedded::List("content"))
        if (path.starts_with("templates/enemies/") || path == "data/enemies.json")
            files.push_back({path, std::string(*embedded::Find("content", path))});
    return files;
}

}  // namespace petri::test
