#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldProblem.h"
#include "engine/assets/Template.h"
#include "game/core/EnemyType.h"

namespace petri {

// One enemy kind of a level's pool: its template and how many instances are made up front.
struct PoolData {
    EnemyType Type = EnemyType::Kokka;
    Template Prefab;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Prefab", Prefab);
        v("Count", Count);
    }

    // Every instance is an enemy the pool parks and hands out.
    std::vector<FieldProblem> Validate() const {
        std::vector<FieldProblem> problems;
        if (std::string missing = Prefab.MissingKind("Enemy"); !missing.empty()) problems.push_back({"Prefab", std::move(missing)});
        if (Count < 0) problems.push_back(OutOfRange("Count", Count, "a pool starts with 0 or more instances"));
        return problems;
    }
};

}  // namespace petri
