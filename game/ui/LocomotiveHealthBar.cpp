/*
 * Draws health in two overlapping fills that share one scale, the full maximum, and cuts the bar
 * with dividers. Either Init has to run before Refresh, which divides by that maximum.
 */
#include "game/ui/LocomotiveHealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace petri {

void LocomotiveHealthBar::Init(float maxHealth) {
    HealthBar::Init(maxHealth);
    // Without a base of its own the main fill would stay empty.
    _baseMaxHealth = maxHealth;
    BuildDividers(maxHealth);
}

void LocomotiveHealthBar::Init(float baseMaxHealth, float maxHealth) {
    _baseMaxHealth = baseMaxHealth;
    _maxHealth = maxHealth;
    BuildDividers(maxHealth);
}

// With a base of 100, a maximum of 150 and health 120, the armour fill is 0.8 and the main fill
// 100/150, about 0.67; the strip between them is the armour left.
void LocomotiveHealthBar::Refresh(float health) {
    if (_armorFillImage) _armorFillImage->SetFillAmount(health / _maxHealth);
    if (!_fillImage) return;
    _fillImage->SetFillAmount(std::min(health, _baseMaxHealth) / _maxHealth);
    ShowChange(_fillImage->FillAmount());
}

// Old dividers go first, so a bar too short to divide ends up with none. For 35 health at 10 per
// segment, n is 3: two dividers, at one and two thirds of the width.
void LocomotiveHealthBar::BuildDividers(float maxHealth) {
    DestroyDividers();
    // A segment of no health would ask for endless dividers.
    if (!_dividerPrefab || !_fillImage || _dividerValue <= 0.0f || _dividerValue == maxHealth) return;
    const float segments = std::floor(maxHealth / _dividerValue);
    if (segments < 2.0f) return;
    const int n = static_cast<int>(segments);
    const float width = _fillImage->rectTransform() ? _fillImage->rectTransform()->Size().x : 0.0f;
    for (int k = 1; k < n; ++k) {
        GameObject& divider = Instantiate(_dividerPrefab->gameObject(), &transform());
        if (auto* rect = dynamic_cast<RectTransform*>(&divider.transform()))
            rect->SetAnchoredPosition({static_cast<float>(k) * width / static_cast<float>(n), 0.0f});
        _dividers.emplace_back(&divider);
    }
}

void LocomotiveHealthBar::DestroyDividers() {
    for (const Ref<GameObject>& divider : _dividers)
        if (divider) Destroy(*divider);
    _dividers.clear();
}

}  // namespace petri
