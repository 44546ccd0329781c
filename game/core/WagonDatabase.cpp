#include "game/core/WagonDatabase.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/scene/GameObject.h"
#include "game/modules/WagonModule.h"

namespace petri {
namespace {

bool MayDealDamage(const DataWagon& wagon) {
    if (wagon.Prefab.empty()) return false;
    return !Content::Instance().FindTemplate(wagon.Prefab) || WagonDatabase::CanDealDamage(wagon);
}

}  // namespace

bool WagonDatabase::CanDealDamage(const DataWagon& wagon) {
    const Template prefab = Content::Instance().FindTemplate(wagon.Prefab);
    if (!prefab) return false;
    const auto modules = prefab.Root().GetComponentsInChildren<WagonModule>(true);
    return std::any_of(modules.begin(), modules.end(), [](const WagonModule* module) { return module->CanDealDamage(); });
}

std::vector<std::string> WagonDatabase::Validate() const {
    for (const DataWagon* wagon : DataWagons)
        if (wagon && wagon->UnlocksAfterLevel <= 0 && MayDealDamage(*wagon)) return {};
    return {"DataWagons: no wagon kind unlocked from the first level (UnlocksAfterLevel <= 0) has a Prefab whose "
            "template carries a module that can deal damage; the shop could never offer a fighter"};
}

}  // namespace petri
