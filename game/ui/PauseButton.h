#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace petri {

// Opens the pause popup from the level's interface: its button, Escape on a keyboard (which also
// closes it), or the application losing focus while the train is driving, as a phone game pauses
// when it is sent to the background.
class PauseButton : public FieldComponent<PauseButton> {
public:
    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_pausePopup", _pausePopup);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Open();
    void Toggle();

private:
    void OnApplicationPause(bool paused);

    Ref<Button> _button;
    Ref<GameObject> _pausePopup;
};

}  // namespace petri
