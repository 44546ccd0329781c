/*
 * Counts down frame time during play and, when it runs out, hands the level a test that picks
 * enemies by position, with a flat or a fractional damage value.
 */
#include "game/enemies/DamageEnemyZoneManager.h"

#include "engine/scene/Time.h"
#include "game/core/StateController.h"

namespace petri {

void DamageEnemyZoneManager::CheckDamageZone() {
    if (StateController::Instance().CurrentState() != GameState::Game) return;
    _lastDamageTimeLeft -= Time::DeltaTime();
    if (_lastDamageTimeLeft > 0) return;
    if (_levelManager) {
        const ZoneTest test = [this](Vec3 position, float offset) { return InDamageZone(position, offset); };
        if (_dealsPercentageDamage)
            _levelManager->DealPercentageDamageToEnemies(test, _zoneAttackValue);
        else
            _levelManager->DealDamageToEnemies(test, _zoneAttackValue);
    }
    // Adding instead of assigning keeps the overrun: with an interval of 1, a countdown at -0.2
    // restarts at 0.8.
    _lastDamageTimeLeft += _damageInterval;
}

bool DamageEnemyZoneManager::InDamageZone(Vec3 position, float offset) const {
    // With an area value of 50 and an offset of 2, x = 51 is spared and x = 53 is hit.
    const float half = _damageZoneAreaValue + offset;
    return position.x < -half || position.x > half || position.z < -half || position.z > half;
}

}  // namespace petri
