#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/modules/BaseBomb.h"
#include "game/toolkit/behaviours/Haptic.h"

namespace petri {

// The bomber's bomb, and the blast of an exploding rocket: knocks back, then hurts.
class DamageBomb : public FieldComponent<DamageBomb, BaseBomb> {
public:
    template <class V>
    void Fields(V& v) {
        BaseBomb::Fields(v);
        v("Damage", Damage);
        v("PushForce", PushForce);
        v("_haptic", _haptic);
    }

    using BaseBomb::Action;
    void Action(const std::vector<EnemyDamageable*>& enemies) override;

    float Damage = 0.0f;
    float PushForce = 0.0f;

private:
    // Felt in the hand when the blast goes off.
    Ref<Haptic> _haptic;
};

}  // namespace petri
