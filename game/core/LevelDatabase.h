#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

namespace petri {

// The level templates; the level played is levels[LevelNum % size], so the list repeats.
class LevelDatabase : public Asset {
public:
    std::vector<Template> levels;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }

    // The level played is picked by a remainder over the list, and the level scene runs the waves of
    // the template's LevelManager.
    std::vector<FieldProblem> Validate() const override {
        if (levels.empty()) return {{"levels", "the list is empty; a level scene needs at least one level"}};
        std::vector<FieldProblem> problems;
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (std::string missing = levels[i].MissingKind("LevelManager"); !missing.empty())
                problems.push_back({"levels/" + std::to_string(i), std::move(missing)});
        return problems;
    }
};

}  // namespace petri
