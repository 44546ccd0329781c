/*
 * Walks on each update, then steers: a neighbour in range comes before the target, and turning
 * toward the target is allowed in every other _turnReloadTime period.
 */
#include "game/enemies/MainEnemy.h"

#include "engine/scene/Time.h"

namespace petri {

void MainEnemy::UpdateBehaviour() {
    if (!Target() || _stopUpdate) return;
    const float now = Time::Seconds();
    if (now > _lastTimeTurn + _turnReloadTime) {
        _canTurn = !_canTurn;
        _lastTimeTurn = now;
    }
    Move();
    if (const Enemy* neighbour = FirstEnemyInRange(_moveAwayRange))
        MoveAway(neighbour->GetClosestPointToTarget(transform().Position()));
    else if (_canTurn)
        TurnOnTarget();
}

}  // namespace petri
