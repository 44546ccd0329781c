#include "game/core/WagonShopData.h"

namespace petri {

std::vector<FieldProblem> WagonShopData::Validate() const {
    std::vector<FieldProblem> problems;
    for (std::size_t i = 0; i < WagonCostsOnStage.size(); ++i)
        if (WagonCostsOnStage[i] < 0)
            problems.push_back(OutOfRange("WagonCostsOnStage/" + std::to_string(i), WagonCostsOnStage[i], "a price is 0 or more"));
    return problems;
}

int WagonShopData::GetCostByStage(int stage) const {
    if (WagonCostsOnStage.empty()) return 0;
    // A negative stage never comes from the game; it gets the first price rather than a bad index.
    if (stage < 0) return WagonCostsOnStage.front();
    if (static_cast<std::size_t>(stage) < WagonCostsOnStage.size()) return WagonCostsOnStage[static_cast<std::size_t>(stage)];
    return WagonCostsOnStage.back();
}

}  // namespace petri
