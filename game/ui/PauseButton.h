#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace petri {

// Opens the pause popup from the level's interface: its button, or Escape on a keyboard.
class PauseButton : public FieldComponent<PauseButton> {
public:
    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_pausePopup", _pausePopup);
    }

    void Awake() override;
    void Update() override;
    void Open();

private:
    Ref<Button> _button;
    Ref<GameObject> _pausePopup;
};

}  // namespace petri
