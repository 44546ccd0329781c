#pragma once
#include <map>

#include "game/core/LocomotiveType.h"
#include "game/core/UpgradeType.h"
#include "game/core/WagonType.h"

namespace petri {

// What the content lets a progress record hold. Empty, it allows no locomotive but the first, no
// wave but the first and no stored wagon.
struct ProgressLimits {
    // Longer than any train play builds (one shop offer per wave, equal wagons merging), short
    // enough that a restored train still plays.
    static constexpr int kMaxTrainLength = 32;

    // Per locomotive with content, the highest level of each upgrade it offers.
    std::map<LocomotiveType, std::map<UpgradeType, int>> upgradeLevels;
    // Per wagon kind, its highest level.
    std::map<WagonType, int> wagonLevels;
    // The most waves any level has; a stored wave may equal it (the last wave is done, the win is
    // still to come).
    int maxWaves = 0;
};

}  // namespace petri
