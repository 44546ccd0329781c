#pragma once
#include <vector>

#include "engine/assets/Asset.h"

namespace petri {

// The shop's price of one wagon at each stage (the stored wave index).
class WagonShopData : public Asset {
public:
    std::vector<int> WagonCostsOnStage;

    template <class V>
    void Fields(V& v) {
        v("WagonCostsOnStage", WagonCostsOnStage);
    }

    // 0 with no prices; past the list the price stays at its last value.
    int GetCostByStage(int stage) const;

    // A price takes coins; none gives them.
    std::vector<FieldProblem> Validate() const override;
};

}  // namespace petri
