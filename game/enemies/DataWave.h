#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "game/enemies/DataSpawn.h"
#include "game/enemies/WeightedItem.h"

namespace petri {

// One wave of a level: its spawns, in any order, and its drop tables.
class DataWave : public Asset {
public:
    std::vector<DataSpawn> DataSpawns;
    std::vector<WeightedItem> DropItems;
    std::vector<WeightedItem> RewardItems;

    template <class V>
    void Fields(V& v) {
        v("DataSpawns", DataSpawns);
        v("DropItems", DropItems);
        v("RewardItems", RewardItems);
    }

    // A wave is completed by its last kill, so it releases at least one enemy.
    std::vector<FieldProblem> Validate() const override;
};

}  // namespace petri
