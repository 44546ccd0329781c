#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "game/pickups/IBooster.h"
#include "game/pickups/TriggerItem.h"

namespace petri {

// Freezes every germ alive when it is taken; germs that come later are not touched.
class FreezeBoost : public FieldComponent<FreezeBoost, TriggerItem>, public IBooster {
public:
    template <class V>
    void Fields(V& v) {
        TriggerItem::Fields(v);
        v("duration", duration);
        v("FrozenOutlineColor", FrozenOutlineColor);
    }

    void Action(Wagon& wagon) override;

    float duration = 3.0f;
    Color FrozenOutlineColor = Color::White();
};

}  // namespace petri
