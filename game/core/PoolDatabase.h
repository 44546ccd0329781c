#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/PoolData.h"

namespace petri {

// The enemy templates of a level scene, one entry per enemy type.
class PoolDatabase : public Asset {
public:
    std::vector<PoolData> poolData;

    template <class V>
    void Fields(V& v) {
        v("poolData", poolData);
    }

    // The entry of a type, or null with a logged error. The lookup is built on the first call and
    // never rebuilt: entries added afterwards are not seen.
    const PoolData* FindPoolOfType(EnemyType type) const;

    // Content errors: a type listed twice would make the lookup ambiguous.
    std::vector<FieldProblem> Validate() const override;

private:
    mutable std::optional<std::map<EnemyType, PoolData>> _dictionaryPool;
};

}  // namespace petri
