/*
 * Drives a reload cycle from the train's steps and the game state. Init supplies the enemy index
 * and the wagon and switches the module on, while Start subscribes it to later state changes. Tick
 * calls Action when the reload has elapsed, and OnDestroy undoes both subscriptions.
 */
#include "game/modules/WagonModule.h"

#include "engine/scene/Time.h"
#include "game/core/StateController.h"
#include "game/enemies/EnemyIndex.h"
#include "game/train/Wagon.h"

namespace petri {

// Stands in until Init, so Enemies and Search can dereference the pointer without a null check.
const EnemyIndex WagonModule::kNoEnemies;

const std::vector<Enemy*>& WagonModule::Enemies() const { return _enemies->Enemies(); }

petri::Wagon* WagonModule::Wagon() const { return _wagon.Get(); }

void WagonModule::Start() { StateController::Instance().OnGameStateChanged.Add(this, &WagonModule::ChangeState); }

void WagonModule::OnDestroy() {
    StateController::Instance().OnGameStateChanged.Remove(this, &WagonModule::ChangeState);
    if (_wagon) _wagon->onDeath.Remove(this, &WagonModule::Deactivate);
}

void WagonModule::Init(const EnemyIndex& enemies, petri::Wagon& wagon) {
    _enemies = &enemies;
    _wagon = &wagon;
    ChangeState(GameState::Game);
    wagon.onDeath.Add(this, &WagonModule::Deactivate);
}

void WagonModule::Deactivate() {
    if (_wagon) _wagon->onDeath.Remove(this, &WagonModule::Deactivate);
}

void WagonModule::SetOffset(int wagonIndex) {
    // Puts the start of the reload in the future: index 2 with an offset of 0.1 delays the first
    // action by 0.2 s beyond the reload time.
    _lastReloadTime = Time::Seconds() + _offsetTime * static_cast<float>(wagonIndex);
}

void WagonModule::ChangeState(GameState state) { _currentState = state; }

void WagonModule::Tick() {
    if (_currentState != GameState::Game) return;
    const float now = Time::Seconds();
    if (now > _lastReloadTime + _reloadTime) {
        Action();
        // Counts from the current step, so time overshot past the reload is not carried into the
        // next cycle.
        _lastReloadTime = now;
    }
}

}  // namespace petri
