/*
 * Replaces the plain reload cycle of WagonModule with aiming and salvos. Each step refreshes the
 * aim point, lets the subclass turn, and then passes two gates: CanShoot for the salvo and the
 * delay list for the single shot. _shootCount is both the index into that list and the mark of a
 * salvo in progress.
 */
#include "game/modules/Weapon.h"

#include "engine/scene/Time.h"
#include "game/enemies/Enemy.h"
#include "game/modules/BulletRaycast.h"

namespace petri {

void Weapon::Tick() {
    if (_currentState == GameState::Game) CheckClosetsEnemy(Time::Seconds());
}

void Weapon::CheckClosetsEnemy(float time) {
    // With no living enemies nothing advances, so a started salvo keeps its count and waits.
    if (Enemies().empty()) return;
    Enemy* closest = BulletRaycast::ClosestEnemy(Search(), transform().Position(), _aimDistance, _notShootingDistance);
    if (closest) _shootPos = closest->GetAttackPosition();
    LookOnTarget(closest);
    if (!CanShoot(time, closest)) return;
    float delay = _shootsDelay.empty() ? 0.0f : _shootsDelay[static_cast<std::size_t>(_shootCount)];
    if (!(time > delay + _lastDelayTime)) return;
    if (delay == 0.0f) delay = _reloadTime;
    _lastEnemy = closest;
    Shoot(_shootPos, delay);
    _lastDelayTime = time;
    ++_shootCount;
    // An empty delay list ends the salvo after one shot, as 1 >= 0. With three entries the count
    // goes 1, 2, 3, and only the third shot starts the reload.
    if (_shootCount >= static_cast<int>(_shootsDelay.size())) {
        _lastReloadTime = time;
        _shootCount = 0;
    }
}

bool Weapon::CanShoot(float time, const Enemy* closestEnemy) const {
    // Reach, reload and a present target matter only for the first shot of a salvo.
    if (_shootCount > 0) return true;
    const bool inReach = (_shootPos - transform().Position()).SqrMagnitude() <= _shootingDistance * _shootingDistance;
    return time > _lastReloadTime + _reloadTime && inReach && closestEnemy;
}

}  // namespace petri
