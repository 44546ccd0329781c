/*
 * Times the physics step and raycasts over one shared arena of moving trigger spheres and static
 * boxes. BuildArena fills the world that its caller has just created, drawing places and
 * velocities from a seeded generator, so a benchmark meets the same layout on each run. Both
 * benchmarks run one frame untimed before their loop. The touches that each Drifter counts in its
 * callbacks are summed after the loop into a counter.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace petri {
namespace {

constexpr float kArenaHalf = 40.0f;
constexpr int kEnemyLayer = 8;

// A germ drifting across the arena and bouncing off its edges; counts what it touches.
struct Drifter : Component, ContactListener {
    // In units per second; BuildArena keeps each axis within 4 either way.
    Vec3 velocity;
    long long touches = 0;

    void FixedUpdate() override {
        Vec3 p = transform().Position() + velocity * Time::DeltaTime();
        // The position past the edge is still written, and the turned velocity brings it back.
        // With steps of 0.02 s, x = 39.95 at speed 4 goes to 40.03, then returns to 39.95.
        if (p.x < -kArenaHalf || p.x > kArenaHalf) velocity.x = -velocity.x;
        if (p.z < -kArenaHalf || p.z > kArenaHalf) velocity.z = -velocity.z;
        transform().SetPosition(p);
    }
    void OnTriggerEnter(Collider&) override { ++touches; }
    void OnTriggerStay(Collider&) override { ++touches; }
};

// Stretches 0..1 to the arena's width: 0.75 becomes 0.5, then 20.
float Coordinate(SystemRandom& random) { return static_cast<float>(random.NextDouble() * 2 - 1) * kArenaHalf; }

// 2 000 sphere triggers with rigidbodies moving every step, among 50 static boxes.
void BuildArena(SystemRandom& random) {
    for (int i = 0; i < 2000; ++i) {
        GameObject& germ = GameObject::Create("germ");
        germ.SetLayer(kEnemyLayer);
        germ.transform().SetPosition({Coordinate(random), 0, Coordinate(random)});
        // Kinematic, as Drifter sets the position itself.
        germ.AddComponent<Rigidbody>().isKinematic = true;
        germ.AddComponent<SphereCollider>().isTrigger = true;
        germ.AddComponent<Drifter>().velocity = {Coordinate(random) * 0.1f, 0, Coordinate(random) * 0.1f};
    }
    for (int i = 0; i < 50; ++i) {
        GameObject& block = GameObject::Create("block");
        block.transform().SetPosition({Coordinate(random), 0, Coordinate(random)});
        block.AddComponent<BoxCollider>().size = {3, 2, 3};
    }
}

// One fixed step: the moves, then syncing and contacts with their callbacks.
void BM_StepWith2000MovingTriggers(benchmark::State& state) {
    World world;
    SystemRandom random(7);
    BuildArena(random);
    world.Frame(0.02);
    for (auto _ : state) world.Frame(0.02);
    state.SetItemsProcessed(state.iterations() * 2000);
    long long touches = 0;
    for (const Drifter* drifter : world.FindObjectsOfType<Drifter>()) touches += drifter->touches;
    // The untimed frame counted touches too, hence the + 1: 100 iterations are divided by 101.
    state.counters["touches/step"] = static_cast<double>(touches) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_StepWith2000MovingTriggers)->Unit(benchmark::kMicrosecond);

// 1 000 rays against the enemy layer of the same arena, as the guns fire them.
void BM_1000Raycasts(benchmark::State& state) {
    World world;
    SystemRandom random(11);
    BuildArena(random);
    world.Frame(0.02);
    std::vector<std::pair<Vec3, Vec3>> rays;
    for (int i = 0; i < 1000; ++i)
        rays.emplace_back(Vec3{Coordinate(random), 0, Coordinate(random)}, Vec3{Coordinate(random), 0, Coordinate(random)});
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // The mask has only bit 8 set, which is the germs' layer.
        for (const auto& [origin, direction] : rays) hits += Physics::Raycast(origin, direction, hit, Mathf::Infinity, 1 << kEnemyLayer);
    }
    // Using the sum keeps the compiler from dropping the raycasts as dead code.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000Raycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petri
