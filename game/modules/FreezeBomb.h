/*
 * Adds freezing to the shared bomb behaviour: arming, triggering and gathering enemies come from
 * the base class, and only the effect on them is defined here.
 */
#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "game/modules/BaseBomb.h"

namespace petri {

// The freezer's bomb: freezes everything in reach, then hurts it.
class FreezeBomb : public FieldComponent<FreezeBomb, BaseBomb> {
public:
    template <class V>
    void Fields(V& v) {
        // A template cannot be virtual, so the base fields have to be passed on explicitly.
        BaseBomb::Fields(v);
        v("Damage", Damage);
        v("FreezeDuration", FreezeDuration);
        v("FrozenOutlineColor", FrozenOutlineColor);
        v("model", model);
        v("_detonateAfterFreezeVFX", _detonateAfterFreezeVFX);
    }

    using BaseBomb::Action;
    // Without the using line above, this override would hide the Action() that takes no arguments.
    void Action(const std::vector<EnemyDamageable*>& enemies) override;

    float Damage = 0.0f;
    float FreezeDuration = 3.0f;
    Color FrozenOutlineColor = Color::White();
    Ref<GameObject> model;

private:
    Ref<ParticleSystem> _detonateAfterFreezeVFX;
};

}  // namespace petri
