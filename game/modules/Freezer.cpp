/*
 * Aims a turret head at an enemy and lobs a freeze bomb onto the floor. Shoot creates the bomb,
 * copies the weapon's tuning into it and hands it to ThrowBomb, a routine that moves it frame by
 * frame along two curves. The bomb's collider stays off from its creation until one frame after
 * the flight loop ends.
 */
#include "game/modules/Freezer.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/enemies/Enemy.h"

namespace petri {

void Freezer::ChangeState(GameState state) {
    Weapon::ChangeState(state);
    if (state == GameState::Game) _lastReloadTime = Time::Seconds();
}

void Freezer::LookOnTarget(Enemy* enemy) {
    if (enemy && _turretHead) _turretHead->LookAt(enemy->transform().Position(), Vec3::Up());
}

void Freezer::Shoot(Vec3 shootPos, float) {
    if (!_bombPrefab) return;
    Transform* spawn = _bombSpawnPoint ? _bombSpawnPoint.Get() : &transform();
    FreezeBomb& bomb = Instantiate(*_bombPrefab, spawn);
    bomb.transform().SetLocalPosition(Vec3::Zero());
    bomb.transform().SetLocalRotation(Quat::Identity());
    bomb.EnableCollider(false);
    bomb.SetDetonateRadius(_detonateRadius);
    bomb.ExplosionRadius = _explosionRadius;
    bomb.FreezeDuration = _freezeDuration;
    bomb.FrozenOutlineColor = _frozenOutlineColor;
    bomb.Damage = _damage;
    // The aimed height is dropped: a shot at {4, 1.5, 7} lands at {4, 0, 7}.
    StartRoutine(ThrowBomb(Ref<BaseBomb>(bomb), {shootPos.x, 0.0f, shootPos.z}));
}

Routine Freezer::ThrowBomb(Ref<BaseBomb> bomb, Vec3 target) {
    // Detached before the start pose is read, so a moving spawn point can't drag the bomb along in
    // flight.
    bomb->transform().SetParent(nullptr, true);
    const Vec3 start = bomb->transform().Position();
    const Quat startRotation = bomb->transform().Rotation();
    const float startTime = Time::Seconds();
    while (Time::Seconds() <= startTime + throwingDuration) {
        // The bomb can be destroyed between two frames; the throw then ends quietly.
        if (!bomb) co_return;
        const float t = (Time::Seconds() - startTime) / throwingDuration;
        const float xz = Mathf::Clamp(throwingCurveXZ.Evaluate(t), 0.0f, 1.0f);
        const float y = Mathf::Clamp(throwingCurveY.Evaluate(t), 0.0f, 1.0f);
        // Each axis blends from start to target by its curve value. From height 2 with the Y curve
        // at 0.25, the height is 2 + (0 - 2) * 0.25 = 1.5.
        bomb->transform().SetPosition({start.x + (target.x - start.x) * xz, start.y + (target.y - start.y) * y,
                                       start.z + (target.z - start.z) * xz});
        bomb->transform().SetRotation(Quat::Lerp(startRotation, Quat::Identity(), Mathf::Clamp(t, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    co_await NextFrame();
    if (bomb) bomb->EnableCollider(true);
}

}  // namespace petri
