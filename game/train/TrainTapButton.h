#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "game/train/TrainTap.h"

namespace petri {

// One button of the tap panel: holding it turns the train its way, letting go straightens out.
class TrainTapButton : public FieldComponent<TrainTapButton>, public PointerDownHandler, public PointerUpHandler {
public:
    template <class V>
    void Fields(V& v) {
        v("_tap", _tap);
        v("_button", _button);
        v("_direction", _direction);
    }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    Ref<TrainTap> _tap;
    Ref<Button> _button;
    float _direction = 0.0f;
};

}  // namespace petri
