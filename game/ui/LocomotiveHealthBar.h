#pragma once
#include "game/ui/HealthBar.h"

namespace petri {

// The locomotive's bar: health up to the base maximum in the main fill, armour bonuses above it in
// a second fill behind it.
class LocomotiveHealthBar : public FieldComponent<LocomotiveHealthBar, HealthBar> {
public:
    template <class V>
    void Fields(V& v) {
        HealthBar::Fields(v);
        v("_armorFillImage", _armorFillImage);
    }

    // Sets both maxima; whether the bar shows is left as it is.
    void Init(float baseMaxHealth, float maxHealth);
    using HealthBar::Init;
    void Refresh(float health) override;

private:
    Ref<Image> _armorFillImage;
    float _baseMaxHealth = 0.0f;
};

}  // namespace petri
