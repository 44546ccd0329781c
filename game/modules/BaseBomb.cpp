/*
 * Carries a bomb from lying on the floor to its blast: a trigger contact with an enemy calls
 * Action(), which collects the damageable enemies in reach and passes them to the subclass. The
 * trigger radius decides when it goes off, the explosion radius whom it hits. The state
 * subscription made in Awake must be removed in OnDestroy, or the event would keep calling a
 * destroyed bomb.
 */
#include "game/modules/BaseBomb.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyDamageable.h"

namespace petri {

void BaseBomb::Awake() {
    StateController::Instance().OnGameStateChanged.Add(this, &BaseBomb::CheckState);
    HideMarker();
}

void BaseBomb::OnDestroy() { StateController::Instance().OnGameStateChanged.Remove(this, &BaseBomb::CheckState); }

void BaseBomb::SetDetonateRadius(float radius) {
    _detonateRadius = radius;
    if (_detonateCollider) _detonateCollider->radius = radius;
    if (_detonateSprite) _detonateSprite->SetLocalScale(Vec3::One() * radius);
}

void BaseBomb::EnableCollider(bool enable) {
    if (_detonateCollider) _detonateCollider->SetEnabled(enable);
    if (_detonateSprite) _detonateSprite->gameObject().SetActive(enable);
}

void BaseBomb::HideMarker() {
    if (_detonateSprite) _detonateSprite->gameObject().SetActive(false);
}

void BaseBomb::OnTriggerEnter(Collider& other) {
    if (_wasExploded || !other.gameObject().GetComponent<Enemy>()) return;
    // Set before the blast, so further enemies entering the trigger cannot set it off again.
    _wasExploded = true;
    Action();
}

void BaseBomb::Action() {
    _explodedEnemies.clear();
    for (Collider* collider : Physics::OverlapSphere(transform().Position(), ExplosionRadius))
        if (auto* enemy = collider->gameObject().GetComponent<EnemyDamageable>()) _explodedEnemies.push_back(enemy);
    // Must come before the subclass's Action, which may destroy the bomb and whatever is still
    // attached to it.
    PlayDetached(_detonateVFX.Get());
    Action(_explodedEnemies);
}

void BaseBomb::PlayDetached(ParticleSystem* effect) {
    if (!effect) return;
    effect->transform().SetParent(nullptr, true);
    effect->Play();
}

void BaseBomb::CheckState(GameState state) {
    if (state == GameState::Game) Destroy(gameObject());
}

}  // namespace petri
