#pragma once
#include <string>

namespace petri {

// How analytics name a level: its place in the level list, the list index as a name and a
// difficulty, and which pass through the list this is.
struct LevelIdentity {
    int index = 0;
    std::string name;
    std::string difficulty;
    int loop = 1;

    // levelNum is the stored LevelNum; levelCount the length of the level list (at least 1).
    static LevelIdentity Of(int levelNum, int levelCount);
};

}  // namespace petri
