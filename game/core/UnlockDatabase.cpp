/*
 * Answers which unlock belongs to a level and checks that the list agrees with the unlock levels
 * stored in the wagons and locomotives themselves. Both sides must change together when an unlock
 * moves.
 */
#include "game/core/UnlockDatabase.h"

#include <fmt/format.h>

#include "game/core/DataLocomotive.h"
#include "game/core/DataWagon.h"
#include "game/core/UnlockableLocomotive.h"
#include "game/core/UnlockableWagons.h"

namespace petri {

const Unlockable* UnlockDatabase::GetUnlock(int level) const {
    // The negative test comes first, since a cast of -1 to size_t would give a huge number.
    if (level < 0 || static_cast<std::size_t>(level) >= unlockables.size()) return nullptr;
    return unlockables[static_cast<std::size_t>(level)];
}

namespace {

void CheckUnlockedAt(std::vector<FieldProblem>& problems, std::size_t index, const std::string& name,
                     int unlocksAfterLevel) {
    // Entry 0 is won on level 0, after which LevelNum is 1, so its content must say 1.
    const int expected = static_cast<int>(index) + 1;
    if (unlocksAfterLevel == expected) return;
    problems.push_back({fmt::format("unlockables/{}", index),
                        fmt::format("{} has UnlocksAfterLevel {}, but this entry presents it when it unlocks at {}",
                                    name, unlocksAfterLevel, expected)});
}

}  // namespace

std::vector<FieldProblem> UnlockDatabase::Validate() const {
    std::vector<FieldProblem> problems;
    for (std::size_t i = 0; i < unlockables.size(); ++i) {
        // dynamic_cast of a null entry gives null, so empty entries fall through both branches
        // unreported.
        if (const auto* wagons = dynamic_cast<const UnlockableWagons*>(unlockables[i])) {
            for (const DataWagon* wagon : wagons->wagons)
                if (wagon) CheckUnlockedAt(problems, i, wagon->AssetName(), wagon->UnlocksAfterLevel);
        } else if (const auto* locomotive = dynamic_cast<const UnlockableLocomotive*>(unlockables[i])) {
            if (locomotive->locomotive)
                CheckUnlockedAt(problems, i, locomotive->locomotive->AssetName(), locomotive->locomotive->UnlocksAfterLevel);
        }
    }
    return problems;
}

}  // namespace petri
