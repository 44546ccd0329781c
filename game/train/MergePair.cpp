/*
 * Sorts the chain's cars into groups by type and level, then picks the outer two of the first
 * group that may still rise a level.
 */
#include "game/train/MergePair.h"

#include <algorithm>

#include "game/train/Wagon.h"

namespace petri {

std::optional<MergePair> FindMergePair(const std::vector<Wagon*>& chain, const std::function<int(WagonType)>& maxLevel) {
    struct Group {
        WagonType type;
        int level;
        std::vector<int> indices;
    };
    std::vector<Group> groups;
    for (int i = 0; i < static_cast<int>(chain.size()); ++i) {
        const Wagon& car = *chain[static_cast<std::size_t>(i)];
        const auto same = [&car](const Group& g) { return g.type == car.WagonType() && g.level == car.WagonLevel(); };
        auto group = std::find_if(groups.begin(), groups.end(), same);
        // A new group goes at the end, which keeps the groups in chain order.
        if (group == groups.end()) group = groups.insert(groups.end(), Group{car.WagonType(), car.WagonLevel(), {}});
        group->indices.push_back(i);
    }
    // Indices were added in ascending order, so front is less than rear, which the controller's
    // erasing relies on. Group indices {1, 3, 4} give the pair 1 and 4.
    for (const Group& group : groups)
        if (group.indices.size() >= 2 && group.level < maxLevel(group.type))
            return MergePair{group.indices.front(), group.indices.back()};
    return std::nullopt;
}

}  // namespace petri
