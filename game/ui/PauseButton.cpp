#include "game/ui/PauseButton.h"

#include "engine/input/Input.h"

namespace petri {

void PauseButton::Awake() {
    if (_button) _button->onClick.Add([this] { Open(); });
}

void PauseButton::Update() {
    if (Input::GetKeyDown(Key::Escape)) Open();
}

void PauseButton::Open() {
    if (_pausePopup) _pausePopup->SetActive(true);
}

}  // namespace petri
