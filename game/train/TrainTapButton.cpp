/*
 * Turns a press into a steering direction on the tap panel and a release into zero, recolouring
 * the button too.
 */
#include "game/train/TrainTapButton.h"

namespace petri {

void TrainTapButton::OnPointerDown(const PointerEventData&) {
    if (!_tap) return;
    _tap->SetDirection(_direction);
    if (_button) _tap->SetButtonPressed(*_button);
}

void TrainTapButton::OnPointerUp(const PointerEventData&) {
    if (!_tap) return;
    _tap->SetDirection(0.0f);
    if (_button) _tap->SetButtonUnpressed(*_button);
}

}  // namespace petri
