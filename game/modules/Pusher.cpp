/*
 * Punches by stretching an arm while the fist's collider is on. Init hands damage, push force and
 * cooldown to the glover, which deals the hits itself; Shoot turns the arm and starts the punch,
 * and the end of the stretch tween switches the collider off.
 */
#include "game/modules/Pusher.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/enemies/Enemy.h"

namespace petri {

void Pusher::Init(const EnemyIndex& enemies, petri::Wagon& wagon) {
    Weapon::Init(enemies, wagon);
    if (_glover) _glover->Init(_pushForceOnCollision, _damage, _hitCooldown);
}

void Pusher::LookOnTarget(Enemy* enemy) {
    // The arm isn't turned while the punch state plays, so a punch keeps its direction.
    if (!enemy || (_animator && _animator->CurrentStateName() == kPunchState)) return;
    // A pooled enemy is only deactivated, never destroyed: a dead target is let go as well.
    if (!_targetEnemy || !_targetEnemy->gameObject().ActiveInHierarchy()) _targetEnemy = enemy;
    if (_headTransform) _headTransform->LookAt(_targetEnemy->transform().Position(), Vec3::Up());
}

void Pusher::Shoot(Vec3 shootPos, float) {
    if (_headTransform) _headTransform->LookAt(shootPos, Vec3::Up());
    Punch();
}

void Pusher::Punch() {
    if (_collider) _collider->SetEnabled(true);
    if (_animator) {
        _animator->SetSpeed(_attackSpeed);
        _animator->Play(kPunchState);
    }
    if (!_headTransform) return;
    Transform& arm = *_headTransform;
    Tween::Kill(arm);
    // A punch cut short leaves the arm stretched; the next one must start from scale 1.
    arm.SetLocalScale(Vec3::One());
    // With an extra distance of 2 the arm scales from 1 to 3 and back, 0.3 seconds each way.
    Tween::Scale(arm, 1.0f + _extraPunchDistance, kPunchHalfSeconds)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([collider = _collider] {
            if (collider) collider->SetEnabled(false);
        });
}

}  // namespace petri
