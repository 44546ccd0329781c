#include "game/level/LevelIdentity.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EnumNames.h"
#include "game/ads/analytics/AnalyticsManager.h"
#include "game/level/DifficultyLevelType.h"

namespace petri {

LevelIdentity LevelIdentity::Of(int levelNum, int levelCount) {
    LevelIdentity identity;
    identity.index = levelNum % levelCount;
    const int number = identity.index + 1;
    identity.name = AnalyticsManager::NumberedName(number);
    // Only the first three places have a difficulty name; the others go by their number.
    std::string difficulty(EnumName(static_cast<DifficultyLevelType>(number)));
    if (difficulty.empty()) difficulty = std::to_string(number);
    std::transform(difficulty.begin(), difficulty.end(), difficulty.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    identity.difficulty = difficulty;
    identity.loop = levelNum / levelCount + 1;
    return identity;
}

}  // namespace petri
