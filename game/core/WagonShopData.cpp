#include "game/core/WagonShopData.h"

namespace petri {

int WagonShopData::GetCostByStage(int stage) const {
    if (WagonCostsOnStage.empty()) return 0;
    // A negative stage never comes from the game; it gets the first price rather than a bad index.
    if (stage < 0) return WagonCostsOnStage.front();
    if (static_cast<std::size_t>(stage) < WagonCostsOnStage.size()) return WagonCostsOnStage[static_cast<std::size_t>(stage)];
    return WagonCostsOnStage.back();
}

}  // namespace petri
