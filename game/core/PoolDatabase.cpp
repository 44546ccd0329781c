/*
 * Finds an enemy type's pool entry through a map filled from the content list on demand, and
 * reports types listed twice.
 */
#include "game/core/PoolDatabase.h"

#include <set>

#include "engine/core/Log.h"

namespace petri {

const PoolData* PoolDatabase::FindPoolOfType(EnemyType type) const {
    if (!_dictionaryPool) {
        _dictionaryPool.emplace();
        // Copies each entry; emplace keeps the first of two entries with the same type.
        for (const PoolData& entry : poolData) _dictionaryPool->emplace(entry.Type, entry);
    }
    const auto it = _dictionaryPool->find(type);
    // The pointer leads into the map's copy, not into poolData.
    if (it != _dictionaryPool->end()) return &it->second;
    Log::Error("Can't find enemy of type {} in Pool Database", EnumName(type));
    return nullptr;
}

std::vector<FieldProblem> PoolDatabase::Validate() const {
    std::vector<FieldProblem> problems;
    // insert reports false for a type already seen, so the later entry gets the blame.
    std::set<EnemyType> seen;
    for (std::size_t i = 0; i < poolData.size(); ++i)
        if (!seen.insert(poolData[i].Type).second)
            problems.push_back({fmt::format("poolData/{}/Type", i), fmt::format("the enemy type {} is already listed", EnumName(poolData[i].Type))});
    return problems;
}

}  // namespace petri
