#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/toolkit/behaviours/Haptic.h"

namespace petri {

class Wagon;

// Every hit on its car plays the haptic pattern, however hard the hit.
class HapticWagon : public FieldComponent<HapticWagon> {
public:
    template <class V>
    void Fields(V& v) {
        v("_wagon", _wagon);
        v("_haptic", _haptic);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnDamage(float damage);

    Ref<Wagon> _wagon;
    Ref<Haptic> _haptic;
    bool _subscribed = false;
};

}  // namespace petri
