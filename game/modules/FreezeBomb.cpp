/*
 * Replaces the bomb's model and marker with a second effect, then freezes and damages the gathered
 * enemies and destroys the bomb.
 */
#include "game/modules/FreezeBomb.h"

#include "engine/scene/World.h"
#include "game/core/SoundCues.h"
#include "game/enemies/EnemyDamageable.h"

namespace petri {

void FreezeBomb::Action(const std::vector<EnemyDamageable*>& enemies) {
    HideMarker();
    if (model) model->SetActive(false);
    PlayDetached(_detonateAfterFreezeVFX.Get());
    SoundCues::Raise(SoundCue::Freeze);
    for (EnemyDamageable* enemy : enemies) {
        // A target without an Enemy skips the freeze but still takes the damage.
        if (Enemy* frozen = enemy->Enemy()) frozen->Freeze(FreezeDuration, FrozenOutlineColor);
        enemy->TakeDamage(Damage);
    }
    Destroy(gameObject());
}

}  // namespace petri
