/*
 * Maps a screen shape to a fixed ratio; iPhoneX and None share the default, 0.45.
 */
#include "game/toolkit/screen/ScreenSize.h"

namespace petri {

float ScreenSize::Size() const {
    switch (ScreenType) {
        case ScreenType::iPhone: return 0.5625f;
        case ScreenType::iPad: return 0.695f;
        default: return 0.45f;
    }
}

}  // namespace petri
