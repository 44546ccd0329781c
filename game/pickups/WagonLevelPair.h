#pragma once
#include "game/core/DataWagon.h"

namespace petri {

// A wagon kind at a level, as a chest's possible reward.
struct WagonLevelPair {
    const DataWagon* data = nullptr;
    int level = 1;

    template <class V>
    void Fields(V& v) {
        v("data", data);
        v("level", level);
    }
};

}  // namespace petri
