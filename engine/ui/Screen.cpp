/*
 * Writes both sides to the world's Screen service; SetSize(0, 720) stores 1 by 720.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace petri {

void Screen::SetSize(int width, int height) {
    Screen& screen = Current();
    screen._width = std::max(width, 1);
    screen._height = std::max(height, 1);
}

}  // namespace petri
