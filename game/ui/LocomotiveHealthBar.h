#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/HealthBar.h"

namespace petri {

// The locomotive's bar: cut by dividers into segments of equal health, with the health up to the base
// maximum in the main fill and armour bonuses above it in a second fill behind it.
class LocomotiveHealthBar : public FieldComponent<LocomotiveHealthBar, HealthBar> {
public:
    template <class V>
    void Fields(V& v) {
        HealthBar::Fields(v);
        v("_dividerValue", _dividerValue);
        v("_dividerPrefab", _dividerPrefab);
        v("_armorFillImage", _armorFillImage);
    }

    // A maximum with no armour on top.
    void Init(float maxHealth) override;
    // Sets both maxima; whether the bar shows is left as it is.
    void Init(float baseMaxHealth, float maxHealth);
    void Refresh(float health) override;

    const std::vector<Ref<GameObject>>& Dividers() const { return _dividers; }

private:
    void BuildDividers(float maxHealth);
    void DestroyDividers();

    float _dividerValue = 10.0f;
    Ref<RectTransform> _dividerPrefab;
    Ref<Image> _armorFillImage;
    std::vector<Ref<GameObject>> _dividers;
    float _baseMaxHealth = 0.0f;
};

}  // namespace petri
