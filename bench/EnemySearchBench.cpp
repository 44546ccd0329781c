#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/scene/World.h"
#include "game/enemies/EnemyIndex.h"
#include "game/enemies/EnemySearch.h"
#include "game/modules/BulletRaycast.h"

namespace petri {
namespace {

// The germs' squared move-away range and the guns' reach, as the shipped content has them.
constexpr float kMoveAwayRange = 5.0f;
constexpr float kAimDistance = 25.0f;
constexpr float kNotShootingDistance = 2.0f;
constexpr int kGuns = 18;

// Germs spread over a square arena: crowded, the level's arena of 60 units a side whatever the
// count; sparse, about 400 square units a germ, so that a germ seldom has a neighbour.
class Arena {
public:
    Arena(int enemies, bool crowded) : _random(7) {
        const float half = crowded ? 30.0f : 10.0f * std::sqrt(static_cast<float>(enemies));
        std::uniform_real_distribution<float> spot(-half, half);
        for (int i = 0; i < enemies; ++i) {
            Enemy& enemy = GameObject::Create("Germ").AddComponent<Enemy>();
            enemy.transform().SetPosition({spot(_random), 0.0f, spot(_random)});
            list.push_back(&enemy);
        }
        std::uniform_real_distribution<float> ring(-half * 0.8f, half * 0.8f);
        for (int i = 0; i < kGuns; ++i) guns.push_back({ring(_random), 0.5f, ring(_random)});
        index.Build(list);
    }

    World world;
    std::vector<Enemy*> list;
    std::vector<Vec3> guns;
    EnemyIndex index;

private:
    std::mt19937 _random;
};

struct NotSelf {
    const Enemy* self;
    bool operator()(const Enemy* enemy) const { return enemy == self; }
};

// One physics step of the germs' neighbour search: every germ asks once.
template <class Search>
int NeighbourStep(const Arena& arena, Search search) {
    int found = 0;
    for (const Enemy* enemy : arena.list)
        if (search(enemy->transform().Position(), NotSelf{enemy}) != nullptr) ++found;
    return found;
}

int NeighbourMismatches(const Arena& arena) {
    int mismatches = 0;
    for (const Enemy* enemy : arena.list) {
        const Vec3 at = enemy->transform().Position();
        if (arena.index.FirstInRange(at, kMoveAwayRange, NotSelf{enemy}) !=
            FirstEnemyInRange(arena.list, at, kMoveAwayRange, NotSelf{enemy}))
            ++mismatches;
    }
    return mismatches;
}

void NeighbourScan(benchmark::State& state, bool crowded) {
    Arena arena(static_cast<int>(state.range(0)), crowded);
    for (auto _ : state)
        benchmark::DoNotOptimize(NeighbourStep(arena, [&](Vec3 at, NotSelf notSelf) {
            return FirstEnemyInRange(arena.list, at, kMoveAwayRange, notSelf);
        }));
}

// Rebuilt every step, as the level does.
void NeighbourIndexed(benchmark::State& state, bool crowded) {
    Arena arena(static_cast<int>(state.range(0)), crowded);
    state.counters["mismatches"] = NeighbourMismatches(arena);
    for (auto _ : state) {
        arena.index.Build(arena.list);
        benchmark::DoNotOptimize(NeighbourStep(arena, [&](Vec3 at, NotSelf notSelf) {
            return arena.index.FirstInRange(at, kMoveAwayRange, notSelf);
        }));
    }
}

void BM_NeighbourSearchScan(benchmark::State& state) { NeighbourScan(state, true); }
void BM_NeighbourSearchIndexed(benchmark::State& state) { NeighbourIndexed(state, true); }
void BM_SparseNeighbourSearchScan(benchmark::State& state) { NeighbourScan(state, false); }
void BM_SparseNeighbourSearchIndexed(benchmark::State& state) { NeighbourIndexed(state, false); }

// Every gun of a long train aims once: the nearest germ within reach, outside the blind ring.
void BM_TargetSearchScan(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), true);
    for (auto _ : state)
        for (const Vec3& gun : arena.guns)
            benchmark::DoNotOptimize(BulletRaycast::ClosestEnemy(arena.list, gun, kAimDistance, kNotShootingDistance));
}

// The index is the one the step built for the germs' own searches; its build is measured apart.
void BM_TargetSearchIndexed(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), true);
    int mismatches = 0;
    for (const Vec3& gun : arena.guns)
        if (BulletRaycast::ClosestEnemy(arena.index, gun, kAimDistance, kNotShootingDistance) !=
            BulletRaycast::ClosestEnemy(arena.list, gun, kAimDistance, kNotShootingDistance))
            ++mismatches;
    state.counters["mismatches"] = mismatches;
    for (auto _ : state)
        for (const Vec3& gun : arena.guns)
            benchmark::DoNotOptimize(BulletRaycast::ClosestEnemy(arena.index, gun, kAimDistance, kNotShootingDistance));
}

void BM_EnemyIndexBuild(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), true);
    for (auto _ : state) arena.index.Build(arena.list);
}

void EnemyCounts(benchmark::internal::Benchmark* bench) {
    for (int enemies : {100, 500, 1000, 2000, 4000}) bench->Arg(enemies);
    bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_NeighbourSearchScan)->Apply(EnemyCounts);
BENCHMARK(BM_NeighbourSearchIndexed)->Apply(EnemyCounts);
BENCHMARK(BM_SparseNeighbourSearchScan)->Apply(EnemyCounts);
BENCHMARK(BM_SparseNeighbourSearchIndexed)->Apply(EnemyCounts);
BENCHMARK(BM_TargetSearchScan)->Apply(EnemyCounts);
BENCHMARK(BM_TargetSearchIndexed)->Apply(EnemyCounts);
BENCHMARK(BM_EnemyIndexBuild)->Apply(EnemyCounts);

}  // namespace
}  // namespace petri
