#pragma once
#include <string>

#include "game/core/EnemyType.h"

namespace petri {

// One enemy kind of a level's pool: its template (by name) and how many instances are made up front.
struct PoolData {
    EnemyType Type = EnemyType::Kokka;
    std::string Prefab;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Prefab", Prefab);
        v("Count", Count);
    }
};

}  // namespace petri
