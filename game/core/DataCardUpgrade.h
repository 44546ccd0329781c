#pragma once
#include <vector>

#include "engine/assets/FieldProblem.h"

#include "game/core/UpgradeType.h"

namespace petri {

// One upgradable stat of a locomotive: the price of each step and the stat value at each level.
// Level L applies Values[L - 1]; level 0 keeps the template's own value.
struct DataCardUpgrade {
    UpgradeType Type = UpgradeType::Armor;
    std::vector<int> Prices;
    std::vector<float> Values;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Prices", Prices);
        v("Values", Values);
    }

    // Every purchasable step has a price the balance can pay and a value to apply.
    std::vector<FieldProblem> Validate() const;
};

}  // namespace petri
