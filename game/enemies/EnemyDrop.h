#pragma once
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

// One possible item drop of an enemy. Rates add up along the enemy's list.
struct EnemyDrop {
    const PoolableObjectData* data = nullptr;
    // Chance in percent, 0 to 100.
    float dropRate = 0;

    template <class V>
    void Fields(V& v) {
        v("data", data);
        v("dropRate", dropRate);
    }
};

}  // namespace petri
