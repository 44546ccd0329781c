#include "game/menu/MetaStateManager.h"

namespace petri {

void MetaStateManager::SetState(MetaGameState state) {
    _currentState = state;
    OnGameStateChanged.Invoke(state);
    // A listener may have set another state meanwhile.
    switch (_currentState) {
        case MetaGameState::Unlock:
            onUnlock.Invoke();
            break;
        case MetaGameState::Upgrade:
            onUpgrade.Invoke();
            break;
    }
}

}  // namespace petri
