#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "game/level/DataWagon.h"

namespace petri {

// The catalogue of every wagon kind, in authoring order.
class WagonDatabase : public Asset {
public:
    std::vector<const DataWagon*> DataWagons;

    template <class V>
    void Fields(V& v) {
        v("DataWagons", DataWagons);
    }
};

}  // namespace petri
