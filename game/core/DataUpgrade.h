#pragma once
#include "game/core/UpgradeType.h"

namespace petri {

// A (stat, level) pair.
struct DataUpgrade {
    UpgradeType Type = UpgradeType::Armor;
    int Level = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Level", Level);
    }
};

}  // namespace petri
