#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/FloatingJoystick.h"

namespace petri {

// The steering stick. Its ring rests, visible, at the bottom centre of its area instead of
// disappearing when released.
class TrainJoystick : public FieldComponent<TrainJoystick, FloatingJoystick> {
public:
    template <class V>
    void Fields(V& v) {
        FloatingJoystick::Fields(v);
    }

    void Awake() override;
    void Start() override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    void EnableJoystick();

    Ref<RectTransform> _rectTransform;
};

}  // namespace petri
