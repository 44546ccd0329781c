/*
 * Stores a progress record, loads scene 1 and runs one frame, so that a benchmark begins in a
 * running level; EndLevel then resets the static storage and state, which outlive the World.
 */
#include "bench/LevelBenchRig.h"

#include <memory>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/level/SceneController.h"
#include "game/train/TrainController.h"

namespace petri {

SceneController* StartLevel(World& world, int level, int wave, const std::vector<WagonType>& wagons) {
    Log::SetConsoleLevel(LogLevel::Warning);
    RegisterGameContent();
    if (!Content::Instance().LoadEmbedded().Ok()) return nullptr;
    // The fixed seed repeats the same random sequence on each start.
    Random::InitState(3);
    auto record = std::make_shared<GameData>();
    record->LevelNum = level;
    record->CurrentWave = wave;
    record->IsWagonChosen = true;
    for (const WagonType type : wagons) {
        // The two lists run in parallel: entry i of each describes wagon i, here at level 1.
        record->WagonTypes.push_back(type);
        record->WagonLevels.push_back(1);
    }
    // The record goes in before the scene loads.
    LocalStorage::SetGameData(record);
    world.LoadScene(1);
    world.Frame(1.0 / 60);
    SceneController& controller = *SceneController::Instance();
    controller.TrainController()->ToggleGodMode();
    return &controller;
}

void EndLevel() {
    LocalStorage::ResetForTests();
    StateController::ResetForTests();
}

}  // namespace petri
