#pragma once
#include "engine/core/Vec2.h"

namespace petri {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen during the current frame. Positions are screen pixels from the lower left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    // Movement since the previous frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace petri
