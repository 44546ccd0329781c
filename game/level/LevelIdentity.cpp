#include "game/level/LevelIdentity.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Ascii.h"
#include "engine/core/EnumNames.h"
#include "game/ads/analytics/AnalyticsManager.h"
#include "game/core/DifficultyLevelType.h"

namespace petri {

LevelIdentity LevelIdentity::Of(int levelNum, int levelCount) {
    LevelIdentity identity;
    identity.index = levelNum % levelCount;
    const int number = identity.index + 1;
    identity.name = AnalyticsManager::NumberedName(number);
    // Only the first three places have a difficulty name; the others go by their number.
    const std::string_view difficulty = EnumName(static_cast<DifficultyLevelType>(number));
    identity.difficulty = difficulty.empty() ? std::to_string(number) : ToLower(difficulty);
    identity.loop = levelNum / levelCount + 1;
    return identity;
}

}  // namespace petri
