#include "game/ui/LocomotiveHealthBar.h"

#include <algorithm>

namespace petri {

void LocomotiveHealthBar::Init(float baseMaxHealth, float maxHealth) {
    _baseMaxHealth = baseMaxHealth;
    _maxHealth = maxHealth;
}

void LocomotiveHealthBar::Refresh(float health) {
    if (_armorFillImage) _armorFillImage->SetFillAmount(health / _maxHealth);
    if (!_fillImage) return;
    _fillImage->SetFillAmount(std::min(health, _baseMaxHealth) / _maxHealth);
    ShowFor(_fillImage->FillAmount());
}

}  // namespace petri
