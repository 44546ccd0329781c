#pragma once

namespace petri {

// The player's settings. Not stored: haptics are on again at every start.
struct GameSettings {
    bool Haptic = true;
};

}  // namespace petri
