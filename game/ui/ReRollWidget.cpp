/*
 * Switches the re-roll control between its two looks.
 */
#include "game/ui/ReRollWidget.h"

namespace petri {
namespace {

constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void ReRollWidget::Refresh(bool enable) {
    if (_group) _group->SetAlpha(enable ? 1.0f : kDisabledAlpha);
    if (_reRollBg) {
        _reRollBg->SetSprite(enable ? _enableSprite : _disableSprite);
        // Without raycasts the background takes no taps, which is what blocks an unaffordable
        // roll.
        _reRollBg->SetRaycastTarget(enable);
    }
    if (_reRollMoneyCountText) _reRollMoneyCountText->SetColor(enable ? _enableColor : _disableColor);
}

}  // namespace petri
