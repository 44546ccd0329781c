#pragma once
#include <cmath>
#include <vector>

#include "engine/assets/FieldProblem.h"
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

    std::vector<FieldProblem> Validate() const {
        if (!std::isfinite(Weight) || Weight < 0)
            return {OutOfRange("Weight", Weight, "a weight is a finite number, 0 or more")};
        return {};
    }
};

}  // namespace petri
