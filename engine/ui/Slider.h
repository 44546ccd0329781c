#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Selectable.h"

namespace petri {

// A value between a minimum and a maximum, set by pressing or dragging along its rectangle from
// left to right; the fill rectangle stretches to the value and the handle sits at it.
class Slider : public FieldComponent<Slider, Selectable>, public DragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return _value; }
    // Clamped (and rounded with whole numbers); raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}
    bool UsesDragThreshold() const override { return false; }

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("minValue", _minValue);
        v("maxValue", _maxValue);
        v("wholeNumbers", _wholeNumbers);
        v("value", _value);
        v("fillRect", _fillRect);
        v("handleRect", _handleRect);
    }

private:
    float Clamped(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void UpdateVisuals() const;

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace petri
