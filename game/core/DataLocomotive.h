#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/DataCardUpgrade.h"
#include "game/core/LocomotiveType.h"

namespace petri {

// One locomotive: its template (by name), the upgrades it offers and the level that unlocks it.
class DataLocomotive : public Asset {
public:
    LocomotiveType Type = LocomotiveType::Ram;
    std::string Prefab;
    std::vector<DataCardUpgrade> DataCardUpgrades;
    int UnlocksAfterLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Prefab", Prefab);
        v("DataCardUpgrades", DataCardUpgrades);
        v("UnlocksAfterLevel", UnlocksAfterLevel);
    }
};

}  // namespace petri
