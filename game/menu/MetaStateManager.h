#pragma once
#include "engine/core/Event.h"
#include "game/core/MetaGameState.h"

namespace petri {

// The main menu's screen: upgrades or the unlock presentation.
class MetaStateManager {
public:
    Event<MetaGameState> OnGameStateChanged;
    Event<> onUpgrade;
    Event<> onUnlock;

    MetaGameState CurrentState() const { return _currentState; }
    // Tells the listeners of every change, then raises the event of the state current after them.
    void SetState(MetaGameState state);

private:
    MetaGameState _currentState = MetaGameState::Upgrade;
};

}  // namespace petri
