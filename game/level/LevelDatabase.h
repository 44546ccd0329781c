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
};

}  // namespace petri
