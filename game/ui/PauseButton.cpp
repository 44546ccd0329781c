/*
 * Shows the pause popup on a tap, on Escape or when the application is paused during play. It
 * listens to the application only while enabled.
 */
#include "game/ui/PauseButton.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"

namespace petri {

void PauseButton::Awake() {
    if (_button) _button->onClick.Add([this] { Open(); });
}

void PauseButton::OnEnable() { World::Instance().applicationPause.Add(this, &PauseButton::OnApplicationPause); }

void PauseButton::OnDisable() { World::Instance().applicationPause.Remove(this, &PauseButton::OnApplicationPause); }

void PauseButton::Update() {
    if (Input::GetKeyDown(Key::Escape)) Toggle();
}

// Only while the train drives: the shop and the popups already wait for the player.
void PauseButton::OnApplicationPause(bool paused) {
    const GameState state = StateController::Instance().CurrentState();
    // The event with paused false is ignored, so coming back leaves the popup open until the
    // player closes it.
    if (paused && (state == GameState::Game || state == GameState::WaveCompleted)) Open();
}

void PauseButton::Toggle() {
    if (_pausePopup) _pausePopup->SetActive(!_pausePopup->ActiveSelf());
}

// Unlike Toggle, this never closes the popup, so a pause arriving while it is open changes
// nothing.
void PauseButton::Open() {
    if (_pausePopup) _pausePopup->SetActive(true);
}

}  // namespace petri
