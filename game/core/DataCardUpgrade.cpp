/*
 * Checks one upgrade's two parallel lists and gathers every problem instead of stopping at the
 * first. Each problem's path ends in the index of the bad entry.
 */
#include "game/core/DataCardUpgrade.h"

#include <cmath>
#include <string>

namespace petri {

std::vector<FieldProblem> DataCardUpgrade::Validate() const {
    std::vector<FieldProblem> problems;
    for (std::size_t i = 0; i < Prices.size(); ++i)
        if (Prices[i] < 0) problems.push_back(OutOfRange("Prices/" + std::to_string(i), Prices[i], "a price is 0 or more"));
    // Armor replaces the maximum health.
    if (Type == UpgradeType::Armor)
        for (std::size_t i = 0; i < Values.size(); ++i)
            if (!std::isfinite(Values[i]) || Values[i] <= 0)
                problems.push_back(OutOfRange("Values/" + std::to_string(i), Values[i], "a maximum health is finite and above 0"));
    // With 3 prices and 2 values, level 3 would read Values[2], past the end. Surplus values are
    // accepted.
    if (Values.size() < Prices.size())
        problems.push_back({"Values", "holds " + std::to_string(Values.size()) + " values for " + std::to_string(Prices.size()) +
                                          " purchasable steps; every step needs its value"});
    return problems;
}

}  // namespace petri
