#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LevelBenchRig.h"
#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"
#include "game/pickups/CoinHolder.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectData.h"
#include "game/train/TrainController.h"

namespace petri {
namespace {

constexpr int kWagons = 18;
constexpr std::size_t kCoins = 200;

// The shipped level scene crowded: a long train, loose coins and a given number of germs spread over
// the arena, topped up between measured frames so the crowd stays the same size while the train
// shoots and rams it.
class CrowdedArena {
public:
    explicit CrowdedArena(std::size_t enemies) : _enemies(enemies), _random(17) {
        std::vector<WagonType> wagons;
        for (int i = 0; i < kWagons; ++i) wagons.push_back(static_cast<WagonType>(1 + i % 11));
        _level = StartLevel(_world, 0, 0, wagons);
        if (!_level) return;
        _borders = _level->TrainController()->borders->Borders();
        _coin = Content::Instance().Find<PoolableObjectData>("Coin");
        _pool = _world.FindObjectOfType<ObjectPoolController>();
        _holder = _world.FindObjectOfType<CoinHolder>();
        TopUp();
        _respawns = 0;
        _world.RunFor(1);  // the germs have grown in
    }
    ~CrowdedArena() { EndLevel(); }
    CrowdedArena(const CrowdedArena&) = delete;
    CrowdedArena& operator=(const CrowdedArena&) = delete;

    bool Ready() const { return _level && _coin && _pool && _holder; }
    World& world() { return _world; }

    void TopUp() {
        EnemyPoolManager& enemies = *_level->PoolManager();
        for (std::size_t i = enemies.LivingEnemies().size(); i < _enemies; ++i) {
            enemies.PoolEnemy(i % 2 ? EnemyType::Kokka : EnemyType::Infusoria, Spot(), 0.5f, false);
            ++_respawns;
        }
        for (std::size_t i = _holder->Coins().size(); i < kCoins; ++i) _pool->GetObject(*_coin, Spot(), true, true);
    }

    void Count(benchmark::State& state) {
        const Physics::StepCounts& step = Physics::Current().LastStep();
        _contacts += step.calls;
        _pairs += step.pairs;
        _narrow += step.manifolds;
        ++_steps;
        state.counters["contacts"] = benchmark::Counter(static_cast<double>(_contacts) / _steps);
        state.counters["pairs"] = benchmark::Counter(static_cast<double>(_pairs) / _steps);
        state.counters["narrowphase"] = benchmark::Counter(static_cast<double>(_narrow) / _steps);
        state.counters["germs"] = static_cast<double>(_level->PoolManager()->LivingEnemies().size());
        // Germs killed in a step come back before the next: the crowd's churn, which grows with it.
        state.counters["respawns"] = benchmark::Counter(static_cast<double>(_respawns) / _steps);
    }

private:
    Vec3 Spot() {
        const float x = _borders.Left + static_cast<float>(_random.NextDouble()) * (_borders.Right - _borders.Left);
        const float z = _borders.Down + static_cast<float>(_random.NextDouble()) * (_borders.Up - _borders.Down);
        return {x, 0, z};
    }

    World _world;
    std::size_t _enemies;
    SystemRandom _random;
    SceneController* _level = nullptr;
    Borders _borders;
    const PoolableObjectData* _coin = nullptr;
    ObjectPoolController* _pool = nullptr;
    CoinHolder* _holder = nullptr;
    long long _contacts = 0, _pairs = 0, _narrow = 0, _steps = 0, _respawns = 0;
};

template <class F>
double Seconds(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One frame that holds exactly one fixed step (moves, contacts and their callbacks, the frame's
// update and interface layout), headless.
void BM_ArenaStep(benchmark::State& state) {
    CrowdedArena arena(static_cast<std::size_t>(state.range(0)));
    if (!arena.Ready()) {
        state.SkipWithError("the level does not start");
        return;
    }
    for (auto _ : state) {
        arena.TopUp();
        state.SetIterationTime(Seconds([&] { arena.world().Frame(Time::kFixedDeltaTime); }));
        arena.Count(state);
    }
}

// One frame between fixed steps: updates, routines, tweens and the interface, headless. The step
// that follows it runs unmeasured.
void BM_ArenaFrame(benchmark::State& state) {
    CrowdedArena arena(static_cast<std::size_t>(state.range(0)));
    if (!arena.Ready()) {
        state.SkipWithError("the level does not start");
        return;
    }
    // Half steps from just after a step: the first half never reaches the next step, the second does.
    const long long steps = Time::FixedStepCount();
    while (Time::FixedStepCount() == steps) arena.world().Frame(Time::kFixedDeltaTime / 2);
    for (auto _ : state) {
        arena.TopUp();
        state.SetIterationTime(Seconds([&] { arena.world().Frame(Time::kFixedDeltaTime / 2); }));
        arena.world().Frame(Time::kFixedDeltaTime / 2);
        arena.Count(state);
    }
}

void Crowds(benchmark::internal::Benchmark* bench) {
    for (const int enemies : {100, 500, 1000, 2000, 4000}) bench->Arg(enemies);
    bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
}
BENCHMARK(BM_ArenaStep)->Apply(Crowds);
BENCHMARK(BM_ArenaFrame)->Apply(Crowds);

}  // namespace
}  // namespace petri
