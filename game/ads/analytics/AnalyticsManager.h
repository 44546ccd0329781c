#pragma once
#include <string>

#include "game/ads/AdType.h"
#include "game/ads/analytics/AdAnalyticsResults.h"

namespace petri {

// The analytics events of levels, stages (waves) and advertisements.
class AnalyticsManager {
public:
    // Level and stage events are sent at once, flushing the buffer.
    static void LevelStart(int level, const std::string& levelName, int levelCount, const std::string& levelDifficulty,
                           int levelLoop);
    static void LevelComplete(int level, const std::string& levelName, int levelCount, const std::string& levelDifficulty,
                              int levelLoop, const std::string& result, int completionTime, int progress);
    static void StageStart(int level, const std::string& levelName, int levelCount, const std::string& levelDifficulty,
                           int levelLoop, int stage, const std::string& stageName);
    static void StageComplete(int level, const std::string& levelName, int levelCount, const std::string& levelDifficulty,
                              int levelLoop, int stage, const std::string& stageName, const std::string& result,
                              int completionTime, int progress);

    // Ad events are only buffered.
    static void AdsAvailable(AdType adType, const std::string& source, AdAvailabilityResult result, bool connection);
    static void AdsStart(AdType adType, const std::string& source, AdStartResult result, bool connection);
    static void AdsWatch(AdType adType, const std::string& source, AdWatchResult result, bool connection);

    // The name of a numbered level or stage: at least two digits, then "_name" (7 -> "07_name").
    static std::string NumberedName(int number);
};

}  // namespace petri
