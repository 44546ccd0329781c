#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "game/core/DataCardUpgrade.h"
#include "game/core/LocomotiveType.h"

namespace petri {

// One locomotive: its template, the upgrades it offers and the level that unlocks it.
class DataLocomotive : public Asset {
public:
    LocomotiveType Type = LocomotiveType::Ram;
    Template Prefab;
    std::vector<DataCardUpgrade> DataCardUpgrades;
    int UnlocksAfterLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Prefab", Prefab);
        v("DataCardUpgrades", DataCardUpgrades);
        v("UnlocksAfterLevel", UnlocksAfterLevel);
    }

    // The template is what a level drives: it carries a Locomotive.
    std::vector<FieldProblem> Validate() const override {
        if (std::string missing = Prefab.MissingKind("Locomotive"); !missing.empty()) return {{"Prefab", std::move(missing)}};
        return {};
    }
};

}  // namespace petri
