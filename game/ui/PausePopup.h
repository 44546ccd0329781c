/*
 * Declares a popup whose activation is the pause itself: being enabled stops time, being disabled
 * resumes it.
 */
#pragma once
#include <optional>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace petri {

// Stops time while it is open and holds the haptics and sound switches.
class PausePopup : public FieldComponent<PausePopup> {
public:
    template <class V>
    void Fields(V& v) {
        v("_hapticToggle", _hapticToggle);
        v("_soundToggle", _soundToggle);
        v("_menuButton", _menuButton);
        v("_resumeButton", _resumeButton);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReturnToMenu();

private:
    Ref<Toggle> _hapticToggle;
    Ref<Toggle> _soundToggle;
    Ref<Button> _menuButton;
    Ref<Button> _resumeButton;
    // Set only while the popup listens to the haptics switch; it stays empty when the switch or
    // the player's record is absent, and OnDisable then removes nothing.
    std::optional<Event<bool>::Key> _hapticListener;
    std::optional<Event<bool>::Key> _soundListener;
};

}  // namespace petri
