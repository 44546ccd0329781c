#pragma once
#include "engine/core/Event.h"
#include "game/core/TapSide.h"

namespace petri {

// Tells which half of the screen is being pressed.
class TapManager {
public:
    // Every frame while the game runs.
    void Update() { MouseClick(); }
    // Reports the pressed side (the mouse or first finger, A and D while pressing) when it changes.
    void MouseClick();
    // Reports the side of the first finger every call; nothing for a finger exactly in the middle.
    void Touch();
    // A held gives Left, else D held gives Right, else `side` stays.
    void KeyboardControl(TapSide& side) const;

    Event<TapSide> OnScreenSideTapped;

private:
    TapSide _currentSide = TapSide::None;
};

}  // namespace petri
