/*
 * Turns mouse, touch and key state into a screen side. MouseClick remembers the last side and
 * reports changes, including None on release, while Touch reports on each call and keeps no state.
 */
#include "game/train/TapManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

namespace petri {

void TapManager::MouseClick() {
    TapSide side = TapSide::None;
    if (Input::GetMouseButton(0)) {
        const int half = Screen::Width() / 2;
        const float x = Input::MousePosition().x;
        // Left is tested first, so A overrides a press on the right half, while D matters only
        // when the press is exactly in the middle.
        if (x < static_cast<float>(half) || Input::GetKey(Key::A)) side = TapSide::Left;
        else if (x > static_cast<float>(half) || Input::GetKey(Key::D)) side = TapSide::Right;
    }
    if (side == _currentSide) return;
    OnScreenSideTapped.Invoke(side);
    _currentSide = side;
}

void TapManager::Touch() {
    if (Input::TouchCount() < 1) return;
    const float half = static_cast<float>(Screen::Width() / 2);
    const float x = Input::GetTouch(0).position.x;
    if (x == half) return;
    OnScreenSideTapped.Invoke(x < half ? TapSide::Left : TapSide::Right);
}

void TapManager::KeyboardControl(TapSide& side) const {
    if (Input::GetKey(Key::A)) side = TapSide::Left;
    else if (Input::GetKey(Key::D)) side = TapSide::Right;
}

}  // namespace petri
