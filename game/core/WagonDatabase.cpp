/*
 * Decides whether the wagon catalogue can offer a fighter from the start. Validate walks the kinds
 * until CanDealDamage accepts an early one, and reports a single problem when none passes.
 */
#include "game/core/WagonDatabase.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/modules/WagonModule.h"

namespace petri {

bool WagonDatabase::CanDealDamage(const DataWagon& wagon) {
    if (!wagon.Prefab) return false;
    const auto modules = wagon.Prefab.Root().GetComponentsInChildren<WagonModule>(true);
    return std::any_of(modules.begin(), modules.end(), [](const WagonModule* module) { return module->CanDealDamage(); });
}

std::vector<FieldProblem> WagonDatabase::Validate() const {
    // Null entries are skipped. A kind with UnlocksAfterLevel 0 can satisfy the check; one with 1
    // cannot.
    for (const DataWagon* wagon : DataWagons)
        if (wagon && wagon->UnlocksAfterLevel <= 0 && CanDealDamage(*wagon)) return {};
    return {{"DataWagons", "no wagon kind unlocked from the first level (UnlocksAfterLevel <= 0) has a Prefab whose "
                           "template carries a module that can deal damage; the shop could never offer a fighter"}};
}

}  // namespace petri
