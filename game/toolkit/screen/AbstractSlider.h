#pragma once
#include "engine/ui/Slider.h"
#include "game/toolkit/screen/ControlHandler.h"

namespace petri {

// The base of components that act on the value of the slider on their object.
class AbstractSlider : public ControlHandler<&Slider::onValueChanged> {
public:
    virtual void OnValueChanged(float value) = 0;

protected:
    Slider* slider() const { return control(); }

private:
    void Handle(float value) final { OnValueChanged(value); }
};

}  // namespace petri
