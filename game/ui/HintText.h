#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/FloatingJoystick.h"

namespace petri {

// The steering hint of a fresh level: shown until the player first touches the stick, and the
// train waits for that touch.
class HintText : public FieldComponent<HintText> {
public:
    template <class V>
    void Fields(V& v) {
        v("joystick", joystick);
    }

    void Start() override;
    void OnDestroy() override;
    void Close();

    Event<> onOpen;
    Event<> onClose;
    Ref<FloatingJoystick> joystick;

private:
    bool _subscribed = false;
};

}  // namespace petri
