/*
 * Builds the parameters of level, stage and ad events and passes them on by two routes. Level and
 * stage events go through SendFlushed and AnalyticsEvents, which buffer the event and then send
 * the whole buffer. Ad events go straight to AnalyticsSdk and wait there until something sends the
 * buffer, such as the next level event. The class keeps no state of its own, so callers supply
 * every value.
 */
#include "game/ads/analytics/AnalyticsManager.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Ascii.h"
#include "game/ads/analytics/AnalyticsEvents.h"
#include "game/ads/analytics/AnalyticsSdk.h"

namespace petri {
namespace {

// Works for any enum that satisfies NamedEnum, and so serves both the ad type and the three result
// enums.
template <NamedEnum E>
std::string LowerName(E value) {
    return ToLower(EnumName(value));
}

// The nested pairs become one JSON object, and ordered_json keeps them in the order written here.
// Level and stage events all start with these five keys, so a change here reaches all four of
// them.
nlohmann::ordered_json LevelParameters(int level, const std::string& levelName, int levelCount,
                                       const std::string& levelDifficulty, int levelLoop) {
    return {{"level_number", level},
            {"level_name", levelName},
            {"level_count", levelCount},
            {"level_diff", levelDifficulty},
            {"level_loop", levelLoop}};
}

// Appends its keys after those already present; StageComplete calls it before AddOutcome, so the
// stage precedes the result in the output.
void AddStage(nlohmann::ordered_json& parameters, int stage, const std::string& stageName) {
    parameters["stage_number"] = stage;
    parameters["stage_name"] = stageName;
}

void AddOutcome(nlohmann::ordered_json& parameters, const std::string& result, int completionTime, int progress) {
    parameters["result"] = result;
    parameters["time"] = completionTime;
    parameters["progress"] = progress;
}

// The final true is UseBuffer, which makes SendEvent flush rather than hold the event back. Ad
// events buffered earlier are written in the same batch, ahead of this one.
void SendFlushed(const char* name, nlohmann::ordered_json parameters) {
    AnalyticsEvents::SendEvent(DataEvent{name, std::move(parameters), true});
}

// The result type is a template parameter, so the three ad events share one parameter layout and
// differ only in their name and result enum.
template <NamedEnum R>
void ReportAdEvent(const char* name, AdType adType, const std::string& source, R result, bool connection) {
    AnalyticsSdk::Current().ReportEvent(name, {{"ad_type", LowerName(adType)},
                                               {"placement", source},
                                               {"result", LowerName(result)},
                                               {"connection", connection}});
}

}  // namespace

void AnalyticsManager::LevelStart(int level, const std::string& levelName, int levelCount,
                                  const std::string& levelDifficulty, int levelLoop) {
    SendFlushed("level_start", LevelParameters(level, levelName, levelCount, levelDifficulty, levelLoop));
}

void AnalyticsManager::LevelComplete(int level, const std::string& levelName, int levelCount,
                                     const std::string& levelDifficulty, int levelLoop, const std::string& result,
                                     int completionTime, int progress) {
    auto parameters = LevelParameters(level, levelName, levelCount, levelDifficulty, levelLoop);
    AddOutcome(parameters, result, completionTime, progress);
    SendFlushed("level_finish", std::move(parameters));
}

void AnalyticsManager::StageStart(int level, const std::string& levelName, int levelCount,
                                  const std::string& levelDifficulty, int levelLoop, int stage,
                                  const std::string& stageName) {
    auto parameters = LevelParameters(level, levelName, levelCount, levelDifficulty, levelLoop);
    AddStage(parameters, stage, stageName);
    SendFlushed("stage_start", std::move(parameters));
}

void AnalyticsManager::StageComplete(int level, const std::string& levelName, int levelCount,
                                     const std::string& levelDifficulty, int levelLoop, int stage,
                                     const std::string& stageName, const std::string& result, int completionTime,
                                     int progress) {
    auto parameters = LevelParameters(level, levelName, levelCount, levelDifficulty, levelLoop);
    AddStage(parameters, stage, stageName);
    AddOutcome(parameters, result, completionTime, progress);
    SendFlushed("stage_finish", std::move(parameters));
}

void AnalyticsManager::AdsAvailable(AdType adType, const std::string& source, AdAvailabilityResult result,
                                    bool connection) {
    ReportAdEvent("video_ads_available", adType, source, result, connection);
}

void AnalyticsManager::AdsStart(AdType adType, const std::string& source, AdStartResult result, bool connection) {
    ReportAdEvent("video_ads_started", adType, source, result, connection);
}

void AnalyticsManager::AdsWatch(AdType adType, const std::string& source, AdWatchResult result, bool connection) {
    ReportAdEvent("video_ads_watch", adType, source, result, connection);
}

// The width of two is a minimum: 12 gives "12_name" and 123 gives "123_name", with nothing cut
// off.
std::string AnalyticsManager::NumberedName(int number) { return fmt::format("{:02}_name", number); }

}  // namespace petri
