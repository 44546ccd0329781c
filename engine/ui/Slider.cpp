/*
 * Clamps a value to a range and shows it through the anchors of the fill and handle rectangles.
 * SetFromPointer turns pointer positions into values, which then take the same path as values set
 * by code: clamp, update the visuals, notify on change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace petri {

float Slider::Clamped(float value) const {
    const float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 12 on a slider already at its maximum of 10 stays
    // silent.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamped(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const { return Mathf::InverseLerp(_minValue, _maxValue, _value); }

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // The current value is fitted to the new range: 8 under 0 to 5 becomes 5 and is announced.
    SetValue(_value);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    auto* own = dynamic_cast<RectTransform*>(&transform());
    if (!own) return;
    const Rect area = own->ScreenRect();
    // With an area 200 wide from x 100 and a range of 0 to 8, a pointer at 150 gives 0.25 and so
    // 2.
    SetValue(Mathf::LerpUnclamped(_minValue, _maxValue, Mathf::InverseLerp(area.x, area.x + area.width, screenPoint.x)));
}

void Slider::UpdateVisuals() const {
    const float t = NormalizedValue();
    // Just the horizontal anchors follow the value; the vertical ones are passed back as they
    // were.
    if (_fillRect) _fillRect->SetAnchors({0, _fillRect->AnchorMin().y}, {t, _fillRect->AnchorMax().y});
    if (_handleRect) _handleRect->SetAnchors({t, _handleRect->AnchorMin().y}, {t, _handleRect->AnchorMax().y});
}

}  // namespace petri
