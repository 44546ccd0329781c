/*
 * Turns trigger contacts into damage, with a list of recently hit enemies that FixedUpdate ages
 * and OnTriggerEnter consults.
 */
#include "game/modules/Glover.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/SoundCues.h"

namespace petri {

void Glover::Init(float pushForce, float damage, float hitCooldown) {
    _pushForceOnCollision = pushForce;
    _damage = damage;
    _hitCooldown = hitCooldown;
}

void Glover::FixedUpdate() { HittedEnemy::Cool(_hittedEnemies, Time::DeltaTime()); }

void Glover::OnTriggerEnter(Collider& other) {
    auto* enemy = other.gameObject().GetComponent<EnemyDamageable>();
    // An enemy still on the list is ignored, so leaving and re-entering the trigger within the
    // cooldown costs it nothing.
    if (!enemy || HittedEnemy::IsCooling(_hittedEnemies, *enemy)) return;
    enemy->TakeDamage(_damage);
    _hittedEnemies.emplace_back(*enemy, _hitCooldown);
    SoundCues::Raise(SoundCue::Melee);
}

}  // namespace petri
