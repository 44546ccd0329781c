#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "game/core/WagonType.h"

namespace petri {

class Wagon;

// Chain indices of the two cars a merge joins.
struct MergePair {
    int front = 0;
    int rear = 0;
};

// Cars group by kind and level, groups in the order of their frontmost car. The first group of two or
// more whose level is below its kind's highest merges its frontmost and rearmost cars.
std::optional<MergePair> FindMergePair(const std::vector<Wagon*>& chain, const std::function<int(WagonType)>& maxLevel);

}  // namespace petri
