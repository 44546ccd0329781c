#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "game/core/GameState.h"

namespace petri {

// The one holder of the level's game state. Every step of a level's flow reacts to its events;
// it outlives scene loads, so subscribers remove their callbacks when they go away.
class StateController {
public:
    // Created on first use with CurrentState None; never destroyed during a run.
    static StateController& Instance();
    // Tests only: the next Instance() is a fresh holder (the old one and its subscribers are dropped).
    static void ResetForTests();

    GameState CurrentState() const { return _currentState; }

    // Stores the state, tells OnGameStateChanged, then raises the event of the state current after
    // that (a callback may have set another one). Setting the same state again notifies again.
    void SetState(GameState state);

    Event<GameState> OnGameStateChanged;
    Event<> onLevelUp;
    Event<> onStart;
    Event<> onWaveChange;
    Event<> onStartWave;
    Event<> onGame;
    Event<> onRevive;
    Event<> onUnlock;
    Event<> onWin;
    Event<> onLose;
    Event<> onWaveComplete;
    Event<> onLevelEnd;

private:
    StateController() = default;
    const Event<>* EventOf(GameState state) const;

    static std::unique_ptr<StateController> _instance;
    GameState _currentState = GameState::None;
};

}  // namespace petri
