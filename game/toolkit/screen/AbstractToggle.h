#pragma once
#include "engine/ui/Toggle.h"
#include "game/toolkit/screen/ControlHandler.h"

namespace petri {

// The base of components that act on the toggle on their object.
class AbstractToggle : public ControlHandler<&Toggle::onValueChanged> {
public:
    virtual void OnValueChanged(bool value) = 0;

protected:
    Toggle* toggle() const { return control(); }

private:
    void Handle(bool value) final { OnValueChanged(value); }
};

}  // namespace petri
