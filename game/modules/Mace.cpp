/*
 * Spins the rotator by an angle kept here, and answers trigger contacts with damage, a push and a
 * cooldown entry that Tick ages.
 */
#include "game/modules/Mace.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/SoundCues.h"

namespace petri {

void Mace::Update() {
    _angles.y += _degPerSecond * Time::DeltaTime();
    if (_rotator) _rotator->SetRotation(Quat::Euler(_angles));
}

void Mace::SetOffset(int wagonIndex) { _angles.y += _degPerSecond * _offsetTime * static_cast<float>(wagonIndex); }

void Mace::Tick() { HittedEnemy::Cool(_hittedEnemies, Time::DeltaTime()); }

void Mace::OnTriggerEnter(Collider& other) {
    if (auto* enemy = other.gameObject().GetComponent<EnemyDamageable>()) Action(*enemy);
}

void Mace::Action(EnemyDamageable& enemy) {
    if (HittedEnemy::IsCooling(_hittedEnemies, enemy)) return;
    // Damage may destroy the enemy, so this Ref is checked before the push and the list entry
    // touch it again.
    const Ref<EnemyDamageable> hit(enemy);
    SoundCues::Raise(SoundCue::Melee);
    enemy.TakeDamage(_damage);
    if (!hit) return;
    // The push is given the head's position as its origin, not the wagon's.
    enemy.Push(_head ? _head->Position() : transform().Position(), _pushForce);
    _hittedEnemies.emplace_back(enemy, _hitCooldown);
}

}  // namespace petri
