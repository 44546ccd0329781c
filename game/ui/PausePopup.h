#pragma once
#include <optional>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace petri {

// Stops time while it is open and holds the haptics switch.
class PausePopup : public FieldComponent<PausePopup> {
public:
    template <class V>
    void Fields(V& v) {
        v("_hapticToggle", _hapticToggle);
        v("_menuButton", _menuButton);
        v("_resumeButton", _resumeButton);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReturnToMenu();

private:
    Ref<Toggle> _hapticToggle;
    Ref<Button> _menuButton;
    Ref<Button> _resumeButton;
    std::optional<Event<bool>::Key> _hapticListener;
};

}  // namespace petri
