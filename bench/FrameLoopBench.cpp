#include <benchmark/benchmark.h>

#include "engine/scene/World.h"

namespace petri {
namespace {

struct Spinner : Component {
    float angle = 0;
    void FixedUpdate() override { angle += 1.0f; }
    void Update() override { transform().SetLocalEulerAngles({0, angle, 0}); }
};

// One frame of the loop (one fixed step and one update) over 10 000 components.
void BM_FrameWith10kComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100; ++i) {
        auto& group = GameObject::Create("group");
        for (int j = 0; j < 100; ++j) GameObject::Create("spinner", &group.transform()).AddComponent<Spinner>();
    }
    world.Frame(0.02);
    for (auto _ : state) world.Frame(0.02);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petri
