#include "engine/ui/Toggle.h"

namespace petri {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowMark();
}

void Toggle::SetGraphic(Graphic* mark) {
    _graphic = mark;
    ShowMark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
    // After the change, so that switching the sound on is heard and switching it off is not.
    AnnounceUse();
}

void Toggle::ShowMark() const {
    if (_graphic) _graphic->SetTint(Color::White().WithAlpha(_isOn ? 1.0f : 0.0f));
}

}  // namespace petri
