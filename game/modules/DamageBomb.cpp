/*
 * Gives the feedback of the blast, applies it to the enemies gathered by the base class, then
 * removes the bomb.
 */
#include "game/modules/DamageBomb.h"

#include "engine/scene/World.h"
#include "game/core/SoundCues.h"
#include "game/enemies/EnemyDamageable.h"

namespace petri {

void DamageBomb::Action(const std::vector<EnemyDamageable*>& enemies) {
    if (_haptic) _haptic->Activate();
    SoundCues::Raise(SoundCue::Bomb);
    const Vec3 position = transform().Position();
    for (EnemyDamageable* enemy : enemies) {
        // Pushed first, so even an enemy killed by the damage is knocked back.
        enemy->Push(position, PushForce);
        enemy->TakeDamage(Damage);
    }
    Destroy(gameObject());
}

}  // namespace petri
