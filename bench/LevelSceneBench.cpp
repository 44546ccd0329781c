#include <benchmark/benchmark.h>

#include "bench/LevelBenchRig.h"
#include "engine/scene/World.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"

namespace petri {
namespace {

constexpr double kFrame = 1.0 / 60;

// One frame of the shipped level scene in the middle of its hardest wave: the last level's final
// wave with a train of six wagons, headless (simulation, interface layout, no GL).
void BM_LevelFrameInTheLastWave(benchmark::State& state) {
    World world;
    std::vector<WagonType> wagons;
    for (int i = 0; i < 6; ++i) wagons.push_back(i % 2 ? WagonType::Shotgun : WagonType::Turret);
    SceneController* level = StartLevel(world, 4, 5, wagons);
    if (!level) {
        state.SkipWithError("the content does not load");
        return;
    }
    world.RunFor(12);  // the wave's first spawns are out
    state.counters["germs"] = static_cast<double>(level->PoolManager()->LivingEnemies().size());
    for (auto _ : state) world.Frame(kFrame);
    EndLevel();
}
BENCHMARK(BM_LevelFrameInTheLastWave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace petri
