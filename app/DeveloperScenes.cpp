/*
 * Turns a scene name and the parsed options into a function that builds the scene later. Lookup
 * and listing share one table, so a new row makes a scene both startable and visible in the error
 * message for unknown names.
 */
#include "app/DeveloperScenes.h"

#include <utility>

#include "app/Options.h"
#include "app/TrainSandbox.h"
#include "app/sandbox/PickupsScene.h"
#include "app/sandbox/RosterScene.h"
#include "app/sandbox/SandboxScene.h"
#include "app/sandbox/SwarmScene.h"

namespace petri {
namespace {

using Builder = std::function<void()> (*)(const Options&);

const std::pair<std::string_view, Builder> kScenes[] = {
    {"sandbox", [](const Options&) -> std::function<void()> { return &BuildSandboxScene; }},
    {"train-sandbox", [](const Options&) -> std::function<void()> { return &BuildTrainSandboxScene; }},
    {"roster", [](const Options&) -> std::function<void()> { return &BuildRosterScene; }},
    {"pickups", [](const Options&) -> std::function<void()> { return &BuildPickupsScene; }},
    {"swarm",
     [](const Options& options) -> std::function<void()> {
         // Copied so that the returned function carries the number itself and does not need the
         // options to be alive when the scene is finally built.
         const int enemies = options.enemies;
         return [enemies] { BuildSwarmScene(enemies); };
     }},
};

}  // namespace

std::function<void()> DeveloperScenes::Find(std::string_view name, const Options& options) {
    for (const auto& [sceneName, builder] : kScenes)
        if (sceneName == name) return builder(options);
    return {};
}

std::vector<std::string> DeveloperScenes::Names() {
    std::vector<std::string> names;
    for (const auto& [sceneName, builder] : kScenes) names.emplace_back(sceneName);
    return names;
}

}  // namespace petri
