/*
 * Times the tween manager's step alone, called directly rather than through a world frame. Endless
 * loops keep the number of tweens steady throughout the run.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace petri {
namespace {

// One tween step with 5 000 endless tweens running: moves, scales and rotations on 2 500 objects.
void BM_Step5000Tweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < 2500; ++i) {
        Transform& t = GameObject::Create("tweened").transform();
        // Spreads targets and durations: i = 150 gives f = 50, a move to (50, 0, -50) lasting 1.5
        // s.
        const float f = static_cast<float>(i % 100);
        if (i % 2 == 0)
            Tween::Move(t, {f, 0, -f}, 1.0f + f * 0.01f).SetLoops(-1, LoopType::Yoyo);
        else
            Tween::LocalRotate(t, Vec3{0, 90, 0}, 2.0f, RotateMode::LocalAxisAdd).SetLoops(-1, LoopType::Incremental);
        // Each object's second tween, which makes 5 000 for 2 500 objects.
        Tween::Scale(t, 1.5f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = world.Service<TweenManager>();
    world.Frame(1.0 / 60.0);
    for (auto _ : state) manager.Step();
    state.counters["tweens"] = static_cast<double>(manager.Count());
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Step5000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petri
