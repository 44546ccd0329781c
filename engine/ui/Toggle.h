#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace petri {

// An on/off control: a click flips it; its mark graphic shows while it is on.
class Toggle : public FieldComponent<Toggle, Selectable>, public PointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* mark);

    void OnEnable() override;
    void OnPointerClick(const PointerEventData&) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", _isOn);
        v("graphic", _graphic);
    }

private:
    void ShowMark() const;

    bool _isOn = true;
    Ref<Graphic> _graphic;
};

}  // namespace petri
