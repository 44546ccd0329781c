/*
 * Spawns bombs and takes each through a chain of tweens until it lies armed on the floor. Action
 * sets a bomb up disarmed, ThrowBomb flies it and FallDown arms it. The arc is made of a rise and
 * a fall in Y alongside one glide in X and Z. Until the throw starts, the bomb stays a child of
 * its spawn point and travels with it.
 */
#include "game/modules/Bomber.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/modules/LandingPoint.h"
#include "game/train/Wagon.h"

namespace petri {

void Bomber::Init(const EnemyIndex& enemies, petri::Wagon& wagon) {
    WagonModule::Init(enemies, wagon);
    _damageZoneManager = World::Instance().FindObjectOfType<ArenaBorders>();
}

void Bomber::ChangeState(GameState state) {
    WagonModule::ChangeState(state);
    if (state == GameState::Game) _lastReloadTime = Time::Seconds();
}

void Bomber::Action() {
    if (!_bombPrefab) return;
    Transform* spawn = _bombSpawnPoint ? _bombSpawnPoint.Get() : &transform();
    for (int i = 0; i < _spawnCount; ++i) {
        DamageBomb& bomb = Instantiate(*_bombPrefab, spawn);
        bomb.transform().SetLocalPosition(Vec3::Zero());
        bomb.transform().SetLocalRotation(Quat::Identity());
        Tween::Scale(bomb.transform(), 1.0f, 0.5f).From(Vec3::Zero()).SetEase(Ease::OutBack);
        // Awake hides only the marker, so the trigger is switched off here too; otherwise an enemy
        // touched in flight would set the bomb off.
        bomb.EnableCollider(false);
        bomb.Damage = _damage;
        bomb.PushForce = _pushForce;
        bomb.SetDetonateRadius(_detonateRadius);
        bomb.ExplosionRadius = _explosionRadius;
        ThrowBomb(bomb);
    }
}

Vec3 Bomber::CheckDamageZone(Vec3 position) const {
    return LandingPoint(position, _fallRadius, _damageZoneManager.Get());
}

void Bomber::ThrowBomb(DamageBomb& bomb) {
    // The peak is fixed when the bomb is spawned: a wagon at height 0.5 with animY 2 gives 2.5.
    const float top = (Wagon() ? Wagon()->transform().Position().y : transform().Position().y) + animY;
    // The callbacks run later, when the bomb or this module may be gone, so they hold Refs and
    // test both before use.
    const Ref<DamageBomb> thrown(bomb);
    const Ref<Bomber> self(this);
    // With the defaults the bomb waits 1 second, then rises for 0.5 and falls for 0.5, while X and
    // Z take the full 1 second, so height and glide end together.
    Tween::MoveY(bomb.transform(), top, animDuration / 2.0f)
        .SetDelay(_reloadTime2)
        .OnStart([thrown, self] {
            if (!thrown || !self) return;
            // Read when the throw starts, so the landing point lies around where the wagon is by
            // then.
            const Vec3 from = self->Wagon() ? self->Wagon()->transform().Position() : self->transform().Position();
            const Vec3 landing = self->CheckDamageZone(from);
            Transform& flying = thrown->transform();
            flying.SetParent(nullptr, true);
            Tween::MoveX(flying, landing.x, self->animDuration);
            Tween::MoveZ(flying, landing.z, self->animDuration);
        })
        .OnComplete([thrown, self] {
            if (!thrown || !self) return;
            Tween::MoveY(thrown->transform(), 0.0f, self->animDuration / 2.0f).OnComplete([thrown, self] {
                if (thrown && self) self->FallDown(*thrown);
            });
        });
}

void Bomber::FallDown(DamageBomb& bomb) {
    if (_poofEffect) _poofEffect.Instantiate().transform().SetPosition(bomb.transform().Position());
    bomb.transform().SetLocalScale(Vec3::One());
    bomb.transform().SetRotation(Quat::Identity());
    bomb.EnableCollider(true);
}

}  // namespace petri
