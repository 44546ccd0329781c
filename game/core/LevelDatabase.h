#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace petri {

// The level templates by name; the level played is levels[LevelNum % size], so the list repeats.
class LevelDatabase : public Asset {
public:
    std::vector<std::string> levels;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }

    // The level played is picked by a remainder over the list, so it cannot be empty.
    std::vector<std::string> Validate() const override {
        if (levels.empty()) return {"levels: the list is empty; a level scene needs at least one level"};
        return {};
    }
};

}  // namespace petri
