#include "app/sandbox/SwarmDirector.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/TrainController.h"

namespace petri {

namespace {
// The level scene's index, and the two germs the arena is filled with.
constexpr int kLevelScene = 1;
constexpr EnemyType kGerms[] = {EnemyType::Kokka, EnemyType::Infusoria};
// Weight of the newest sample in the smoothed times.
constexpr double kSmoothing = 0.05;
// Germs brought in per physics step, so that a big swarm grows in over a second or so.
constexpr int kMostPerStep = 100;

double Smoothed(double average, double sample) { return average == 0 ? sample : average + (sample - average) * kSmoothing; }
}  // namespace

void SwarmDirector::Start() {
    World::Instance().DontDestroyOnLoad(gameObject());
    if (readout) World::Instance().DontDestroyOnLoad(readout->gameObject().transform().Root().gameObject());
    World::Instance().LoadScene(0);
    _framesInMenu = 0;
    StartRoutine(TimeSteps());
}

void SwarmDirector::Update() {
    if (_framesInMenu < 0 || _framesInMenu > 1) return;
    if (++_framesInMenu == 2) World::Instance().LoadScene(kLevelScene);
}

void SwarmDirector::FixedUpdate() {
    _stepStart = Clock::now();
    _stepTimed = true;
    SceneController* level = SceneController::Instance();
    if (!level || !level->PoolManager() || !level->TrainController()) return;
    if (!_armed) {
        // One wagon of each kind, for this run only: the guns' searches run over the swarm too.
        if (auto* bodies = World::Instance().FindObjectOfType<BodyCreateManager>())
            bodies->CreateWagonsDebug(level->PoolManager()->Index());
        level->TrainController()->ToggleGodMode();
        _armed = true;
    }
    TopUp(*level);
}

Routine SwarmDirector::TimeSteps() {
    for (;;) {
        co_await NextFixedStep();
        if (!_stepTimed) continue;
        _stepTimed = false;
        _stepMs = Smoothed(_stepMs, std::chrono::duration<double, std::milli>(Clock::now() - _stepStart).count());
    }
}

void SwarmDirector::TopUp(SceneController& level) {
    EnemyPoolManager& pool = *level.PoolManager();
    const ArenaBorders* arena = level.TrainController()->borders.Get();
    if (!arena) return;
    const Borders borders = arena->Borders();
    int missing = _enemies - static_cast<int>(pool.LivingEnemies().size());
    for (int i = 0; i < std::min(missing, kMostPerStep); ++i) {
        const Vec3 spot{Random::Range(borders.Left, borders.Right), 0.0f, Random::Range(borders.Down, borders.Up)};
        pool.PoolEnemy(kGerms[i % 2], spot, 0.5f, true);
    }
}

void SwarmDirector::LateUpdate() {
    const Clock::time_point now = Clock::now();
    if (_lastFrame != Clock::time_point{})
        _frameMs = Smoothed(_frameMs, std::chrono::duration<double, std::milli>(now - _lastFrame).count());
    _lastFrame = now;
    if (!readout) return;
    const SceneController* level = SceneController::Instance();
    const std::size_t germs = level && level->PoolManager() ? level->PoolManager()->LivingEnemies().size() : 0;
    readout->SetText(fmt::format("germs {} / {}\nframe {:.1f} ms\nstep {:.2f} ms", germs, _enemies, _frameMs, _stepMs));
}

}  // namespace petri
