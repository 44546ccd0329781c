#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/DataWagon.h"

namespace petri {

// The catalogue of every wagon kind, in authoring order.
class WagonDatabase : public Asset {
public:
    std::vector<const DataWagon*> DataWagons;

    template <class V>
    void Fields(V& v) {
        v("DataWagons", DataWagons);
    }

    // The kind's representative template (Prefab) carries a module that deals damage.
    static bool CanDealDamage(const DataWagon& wagon);

    // The shop must be able to offer a fighter from the first level on: some kind unlocked from
    // level 0 needs a Prefab that deals damage.
    std::vector<FieldProblem> Validate() const override;
};

}  // namespace petri
