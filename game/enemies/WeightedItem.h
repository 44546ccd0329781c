#pragma once
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

// A weighted entry of a wave's drop tables; no data stands for no drop.
struct WeightedItem {
    float Weight = 0;
    const PoolableObjectData* Data = nullptr;

    template <class V>
    void Fields(V& v) {
        v("Weight", Weight);
        v("Data", Data);
    }
};

}  // namespace petri
