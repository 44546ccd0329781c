#pragma once
#include "engine/ui/Button.h"
#include "game/toolkit/screen/ControlHandler.h"

namespace petri {

// The base of components that act on the click of the button on their object.
class AbstractButton : public ControlHandler<&Button::onClick> {
public:
    virtual void OnButtonClick() = 0;

protected:
    Button* btn() const { return control(); }

private:
    void Handle() final { OnButtonClick(); }
};

}  // namespace petri
