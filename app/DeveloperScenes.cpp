#include "app/DeveloperScenes.h"

#include <utility>

#include "app/TrainSandbox.h"
#include "app/sandbox/PickupsScene.h"
#include "app/sandbox/RosterScene.h"
#include "app/sandbox/SandboxScene.h"

namespace petri {
namespace {

const std::pair<std::string_view, void (*)()> kScenes[] = {
    {"sandbox", &BuildSandboxScene},
    {"train-sandbox", &BuildTrainSandboxScene},
    {"roster", &BuildRosterScene},
    {"pickups", &BuildPickupsScene},
};

}  // namespace

std::function<void()> DeveloperScenes::Find(std::string_view name) {
    for (const auto& [sceneName, build] : kScenes)
        if (sceneName == name) return build;
    return {};
}

std::vector<std::string> DeveloperScenes::Names() {
    std::vector<std::string> names;
    for (const auto& [sceneName, build] : kScenes) names.emplace_back(sceneName);
    return names;
}

}  // namespace petri
