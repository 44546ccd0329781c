/*
 * Freezes game time while the popup is active and connects its switches to the settings. OnEnable
 * and OnDisable form a pair: what the first subscribes and stops, the second removes and restarts.
 */
#include "game/ui/PausePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/data/LocalStorage.h"
#include "game/sound/GameSounds.h"

namespace petri {

void PausePopup::Awake() {
    if (_menuButton) _menuButton->onClick.Add([this] { ReturnToMenu(); });
    if (_resumeButton) _resumeButton->onClick.Add([this] { gameObject().SetActive(false); });
}

void PausePopup::OnEnable() {
    if (const auto& data = LocalStorage::GameData(); data && _hapticToggle) {
        // The switch takes the stored value before the listener is added and without notifying, so
        // opening the popup does not count as a change.
        _hapticToggle->SetIsOnWithoutNotify(data->Settings().Haptic);
        // Held by value: the record may be replaced while the popup is open.
        _hapticListener = _hapticToggle->onValueChanged.Add([data](bool on) { data->Settings().Haptic = on; });
    }
    if (_soundToggle) {
        _soundToggle->SetIsOnWithoutNotify(GameSounds::SoundOn());
        _soundListener = _soundToggle->onValueChanged.Add([](bool on) { GameSounds::SetSoundOn(on); });
    }
    Time::SetTimeScale(0);
}

void PausePopup::OnDisable() {
    Time::SetTimeScale(1);
    if (_hapticToggle && _hapticListener) _hapticToggle->onValueChanged.Remove(*_hapticListener);
    // Clearing the key keeps a later OnDisable from removing a listener that this opening never
    // added.
    _hapticListener.reset();
    if (_soundToggle && _soundListener) _soundToggle->onValueChanged.Remove(*_soundListener);
    _soundListener.reset();
}

void PausePopup::ReturnToMenu() {
    // The time scale is global, so it is restored before the menu loads.
    Time::SetTimeScale(1);
    World::Instance().LoadScene(0);
}

}  // namespace petri
