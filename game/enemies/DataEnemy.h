#pragma once
#include <vector>

#include "engine/assets/FieldProblem.h"
#include "game/core/EnemyType.h"

namespace petri {

// What one spawn releases of one enemy type.
struct DataEnemy {
    EnemyType Type = EnemyType::Kokka;
    int Count = 0;
    // How many a running spawn still has to release; each spawn routine works on its own copy.
    int EnemyCount = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Count", Count);
    }

    std::vector<FieldProblem> Validate() const {
        if (Count < 0) return {OutOfRange("Count", Count, "a count is 0 or more")};
        return {};
    }
};

}  // namespace petri
