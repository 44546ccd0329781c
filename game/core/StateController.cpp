/*
 * Keeps the single state holder and announces each change twice: first to the general listeners,
 * then through the state's own event.
 */
#include "game/core/StateController.h"

namespace petri {

std::unique_ptr<StateController> StateController::_instance;

StateController& StateController::Instance() {
    // The constructor is private, so make_unique could not call it.
    if (!_instance) _instance.reset(new StateController());
    return *_instance;
}

// References taken from an earlier Instance() dangle after this.
void StateController::ResetForTests() { _instance.reset(); }

// If a listener of Win sets Lose, the inner call raises onLose, then the outer call reads Lose and
// raises onLose again; onWin is not raised.
void StateController::SetState(GameState state) {
    _currentState = state;
    OnGameStateChanged.Invoke(state);
    // A nested SetState inside the callbacks above decides which event runs now.
    if (const Event<>* event = EventOf(_currentState)) event->Invoke();
}

const Event<>* StateController::EventOf(GameState state) const {
    switch (state) {
        case GameState::LevelUpScreen: return &onLevelUp;
        case GameState::StartScreen: return &onStart;
        case GameState::StartWave: return &onStartWave;
        case GameState::Game: return &onGame;
        case GameState::Win: return &onWin;
        case GameState::Revive: return &onRevive;
        case GameState::Lose: return &onLose;
        case GameState::WaveChange: return &onWaveChange;
        case GameState::WaveCompleted: return &onWaveComplete;
        case GameState::LevelEnd: return &onLevelEnd;
        case GameState::Unlock: return &onUnlock;
        case GameState::None: break;
    }
    return nullptr;
}

}  // namespace petri
