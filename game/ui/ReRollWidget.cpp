#include "game/ui/ReRollWidget.h"

namespace petri {

void ReRollWidget::Refresh(bool enable) {
    if (_reRollBg) {
        _reRollBg->SetSprite(enable ? _enableSprite : _disableSprite);
        _reRollBg->SetRaycastTarget(enable);
    }
    if (_reRollMoneyCountText) _reRollMoneyCountText->SetColor(enable ? _enableColor : _disableColor);
}

}  // namespace petri
