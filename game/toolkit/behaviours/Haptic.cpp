#include "game/toolkit/behaviours/Haptic.h"

#include "game/data/LocalStorage.h"

namespace petri {

bool Haptic::CheckHaptics() {
    const auto& data = LocalStorage::GameData();
    // Without a record there is nobody to ask; vibrating is the default.
    return !data || data->Settings().Haptic;
}

void Haptic::Activate(HapticPatterns type) {
    if (CheckHaptics()) Haptics::Play(type);
}

}  // namespace petri
