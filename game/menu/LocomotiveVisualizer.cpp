/*
 * Switches a carousel model between its locked and unlocked look, its two animations and its
 * sizes. The parts are optional references, and the flags are stored even when a part is absent.
 */
#include "game/menu/LocomotiveVisualizer.h"

#include "engine/tween/Tween.h"

namespace petri {

void LocomotiveVisualizer::SetEnabled(bool isDisabled) {
    _isDisabled = isDisabled;
    // The two looks get opposite values, so with both present exactly one is visible.
    if (_activeLoco) _activeLoco->SetActive(!isDisabled);
    if (_disabledLoco) _disabledLoco->SetActive(isDisabled);
}

void LocomotiveVisualizer::SetActive(bool isActive) {
    _isActive = isActive;
    if (_animator) _animator->Play(isActive ? _activeAnimation : _inactiveAnimation);
}

void LocomotiveVisualizer::SetScale(float scale, bool useDefaultEaseType) {
    TweenHandle tween = Tween::Scale(Model(), scale, 0.3f);
    if (!useDefaultEaseType) tween.SetEase(_scaleEase);
}

}  // namespace petri
