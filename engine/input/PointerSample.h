#pragma once
#include "engine/core/Vec2.h"

namespace petri {

enum class PointerAction { Down, Move, Up };

// One step of a pointer as the interface receives it: the mouse (id -1) or a finger (its id).
struct PointerSample {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    PointerAction action = PointerAction::Down;
    Vec2 position;
};

}  // namespace petri
