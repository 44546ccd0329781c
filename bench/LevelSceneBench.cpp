#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"
#include "game/train/WagonManager.h"

namespace petri {
namespace {

constexpr double kFrame = 1.0 / 60;

// One frame of the shipped level scene in the middle of its hardest wave: the last level's final
// wave with a train of six wagons, headless (simulation, interface layout, no GL).
void BM_LevelFrameInTheLastWave(benchmark::State& state) {
    World world;
    Log::SetConsoleLevel(LogLevel::Warning);
    RegisterGameContent();
    if (!Content::Instance().LoadEmbedded().Ok()) {
        state.SkipWithError("the content does not load");
        return;
    }
    Random::InitState(3);
    auto record = std::make_shared<GameData>();
    record->LevelNum = 4;
    record->CurrentWave = 5;
    record->IsWagonChosen = true;
    for (int i = 0; i < 6; ++i) {
        record->WagonTypes.push_back(i % 2 ? WagonType::Shotgun : WagonType::Turret);
        record->WagonLevels.push_back(1);
    }
    LocalStorage::SetGameData(record);
    world.LoadScene(1);
    world.Frame(kFrame);
    SceneController& level = *SceneController::Instance();
    level.TrainController()->ToggleGodMode();
    world.RunFor(12);  // the wave's first spawns are out
    state.counters["germs"] = static_cast<double>(level.PoolManager()->LivingEnemies().size());
    for (auto _ : state) world.Frame(kFrame);
    LocalStorage::ResetForTests();
    StateController::ResetForTests();
}
BENCHMARK(BM_LevelFrameInTheLastWave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace petri
