#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace petri {

// Connects a control on the same object (a button's click, a slider's or toggle's value) to a
// handler, only while the component is enabled: a disabled component hears nothing, and enabling
// it again leaves exactly one subscription.
template <auto Member>
class ControlHandler;

template <class Control, class... Args, Event<Args...> Control::*Member>
class ControlHandler<Member> : public Component {
public:
    void Awake() override { _control = GetComponent<Control>(); }
    void OnEnable() override {
        if (_control) ((*_control).*Member).Add(this, &ControlHandler::Handle);
    }
    void OnDisable() override {
        if (_control) ((*_control).*Member).Remove(this, &ControlHandler::Handle);
    }

protected:
    Control* control() const { return _control.Get(); }

private:
    virtual void Handle(Args... args) = 0;

    Ref<Control> _control;
};

}  // namespace petri
