/*
 * Runs an endless firing loop beside an independent sweep of the gun. The loop waits out the
 * attack interval, then repeats the line check until something is hit. FireAlongGun deals the
 * damage itself at that moment; the bullet, flash and sound follow as the visible shot. Enabling
 * and starting both go through RestartShooting, which keeps a single loop alive.
 */
#include "game/modules/TurretLocomotive.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundCues.h"
#include "game/enemies/Damageable.h"
#include "game/modules/Bullet.h"
#include "game/modules/MuzzleFlash.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {

void TurretLocomotive::OnEnable() {
    Locomotive::OnEnable();
    RestartShooting();
}

void TurretLocomotive::Start() {
    Locomotive::Start();
    if (!_disableAnimation) RotationAnim();
    RestartShooting();
}

void TurretLocomotive::RestartShooting() {
    // OnEnable and Start may both come here, so the old loop is stopped first; two loops would
    // double the rate of fire.
    StopRoutine(_shootingCoroutine);
    _shootingCoroutine = StartRoutine(ShootingCoroutine());
}

Routine TurretLocomotive::ShootingCoroutine() {
    for (;;) {
        // The interval is read anew for each shot, so 2 shots per second wait 0.5 s, and an
        // upgrade takes effect from the next wait on.
        co_await WaitForSeconds(1.0 / _attackSpeed);
        while (!FireAlongGun()) co_await WaitForSeconds(_attackCheckCooldown);
        SendBullet();
        StartMuzzleFlash(0);
        SoundCues::Raise(SoundCue::ShotGun);
    }
}

bool TurretLocomotive::FireAlongGun() {
    if (!_bulletPos) return false;
    const Vec3 muzzle = _bulletPos->Position();
    // The capsule stands from height zero up to the muzzle, so enemies lower than the gun are
    // caught as well.
    const Vec3 foot{muzzle.x, 0.0f, muzzle.z};
    bool damaged = false;
    for (const RaycastHit& hit : Physics::CapsuleCastAll(foot, muzzle, _bulletRaduis, _bulletPos->Forward())) {
        if (!hit.collider) continue;
        auto* damageable = hit.collider->gameObject().GetComponent<Damageable>();
        if (!damageable) continue;
        damageable->TakeDamage(_damage);
        damageable->Push(transform().Position(), _projectilePushForce);
        damaged = true;
    }
    return damaged;
}

void TurretLocomotive::SendBullet() {
    if (!_bullet || !pool || !_bulletPos) return;
    // No damage value is handed over here, as FireAlongGun has already applied it.
    Bullet::Fire(*pool, *_bullet, _bulletPos->Position(), _projectileSpeed, nullptr, _bulletPos->Forward(),
                 _projectileLeftTime);
}

void TurretLocomotive::StartMuzzleFlash(int num) { PlayMuzzleFlash(_muzzles, num); }

void TurretLocomotive::RotationAnim() {
    if (!_gun) return;
    // The sweep is centred on the gun's local forward: with 30 degrees it starts at -15, runs to
    // +15 and back without end.
    _gun->SetLocalEulerAngles({0.0f, -_maxAngle / 2.0f, 0.0f});
    Tween::LocalRotate(*_gun, Vec3{0.0f, _maxAngle / 2.0f, 0.0f}, _rotationDuration)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::Linear);
}

void TurretLocomotive::ConfirmUpgrade(UpgradeType type, float value) {
    // The value replaces the attack speed instead of adding to it; the base class still receives
    // every upgrade, this type included.
    if (type == UpgradeType::AttackSpeed) _attackSpeed = value;
    Locomotive::ConfirmUpgrade(type, value);
}

}  // namespace petri
