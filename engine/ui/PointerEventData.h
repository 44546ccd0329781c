#pragma once
#include "engine/core/Vec2.h"

namespace petri {

// What a pointer handler is told. Positions are screen pixels from the lower left.
struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else the finger
    Vec2 position;
    Vec2 delta;  // since the previous event of this press
    Vec2 pressPosition;
    bool dragging = false;
};

}  // namespace petri
