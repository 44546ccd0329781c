/*
 * Follows analytics events from the static AnalyticsManager calls through the AnalyticsSdk buffer
 * to the lines of a file in a temporary folder. Ad events only wait in the buffer, while a game
 * event writes out everything collected so far, itself last. A pause, a quit or the end of the
 * world writes the buffer too. For that reason the tests create the folder before the world: the
 * world then ends first and can still write into it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ads/analytics/AnalyticsManager.h"
#include "game/ads/analytics/AnalyticsSdk.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

// The ordered JSON type keeps keys in the order they were inserted, so comparing this list checks
// the order of the parameters as well as their presence.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Two digits are a minimum width, not a limit: 2 is padded to "02", while 123 keeps all three
// digits.
TEST(AnalyticsManagerTest, NumberedNamesHaveAtLeastTwoDigits) {
    EXPECT_EQ(AnalyticsManager::NumberedName(2), "02_name");
    EXPECT_EQ(AnalyticsManager::NumberedName(10), "10_name");
    EXPECT_EQ(AnalyticsManager::NumberedName(123), "123_name");
}

// The twelfth level of a game of ten level records: stored LevelNum 11.
TEST(AnalyticsManagerTest, TheFourGameEventsCarryTheirParametersInOrder) {
    test::TemporaryDataFolder folder;
    World world;
    const int levelNum = 11, records = 10;
    // The stored number counts from zero. With 11 stored and 10 records, the level is 11 + 1 = 12
    // and the loop is 11 / 10 + 1 = 2, by integer division.
    const int level = levelNum + 1, loop = levelNum / records + 1;
    // The name follows the record being replayed, not the level number: 11 % 10 + 1 = 2 gives
    // "02_name", although the level is the twelfth.
    const std::string name = AnalyticsManager::NumberedName(levelNum % records + 1);
    AnalyticsManager::LevelStart(level, name, 5, "medium", loop);
    AnalyticsManager::StageStart(level, name, 5, "medium", loop, 3, AnalyticsManager::NumberedName(3));
    AnalyticsManager::StageComplete(level, name, 5, "medium", loop, 3, "03_name", "win", 41, 100);
    AnalyticsManager::LevelComplete(level, name, 5, "medium", loop, "lose", 97, 35);

    // The world is still running here, so the four lines were written by the events themselves and
    // not by the world's end.
    const auto lines = folder.AnalyticsLines();
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> levelKeys{"level_number", "level_name", "level_count", "level_diff", "level_loop"};
    struct Expected {
        const char* name;
        std::vector<std::string> extraKeys;
    };
    // The entries stand in the order of the four calls above, because the loop pairs them with the
    // lines by index. Each lists only the keys that follow the five shared level keys.
    const std::vector<Expected> expected{
        {"level_start", {}},
        {"stage_start", {"stage_number", "stage_name"}},
        {"stage_finish", {"stage_number", "stage_name", "result", "time", "progress"}},
        {"level_finish", {"result", "time", "progress"}},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Keys(lines[i]), (std::vector<std::string>{"name", "parameters", "time"}));
        EXPECT_EQ(lines[i]["name"], expected[i].name);
        auto keys = levelKeys;
        keys.insert(keys.end(), expected[i].extraKeys.begin(), expected[i].extraKeys.end());
        const auto& parameters = lines[i]["parameters"];
        EXPECT_EQ(Keys(parameters), keys) << expected[i].name;
        EXPECT_EQ(parameters["level_number"], 12);
        EXPECT_EQ(parameters["level_name"], "02_name");
        EXPECT_EQ(parameters["level_count"], 5);
        EXPECT_EQ(parameters["level_diff"], "medium");
        EXPECT_EQ(parameters["level_loop"], 2);
        // This is the time stamp of the line, a string beside "name" and "parameters". It is
        // separate from the "time" parameter of the finish events, which is a number such as 41.
        EXPECT_TRUE(lines[i]["time"].is_string());
    }
    EXPECT_EQ(lines[2]["parameters"]["stage_number"], 3);
    EXPECT_EQ(lines[2]["parameters"]["stage_name"], "03_name");
    EXPECT_EQ(lines[2]["parameters"]["result"], "win");
    EXPECT_EQ(lines[2]["parameters"]["time"], 41);
    EXPECT_EQ(lines[3]["parameters"]["result"], "lose");
    EXPECT_EQ(lines[3]["parameters"]["progress"], 35);
}

TEST(AnalyticsManagerTest, AdEventsWaitInTheBufferUntilAGameEventSendsIt) {
    test::TemporaryDataFolder folder;
    World world;
    AnalyticsManager::AdsAvailable(AdType::Rewarded, "revive", AdAvailabilityResult::Not_available, false);
    AnalyticsManager::AdsStart(AdType::Interstitial, "level_win", AdStartResult::Start, false);
    AnalyticsManager::AdsWatch(AdType::Rewarded, "revive", AdWatchResult::Canceled, true);
    // Three ad events have been sent and the file still has no line; they must be found in the
    // buffer instead.
    EXPECT_TRUE(folder.AnalyticsLines().empty());
    ASSERT_EQ(AnalyticsSdk::Current().BufferedEvents().size(), 3u);

    AnalyticsManager::LevelStart(1, "01_name", 1, "easy", 1);
    const auto lines = folder.AnalyticsLines();
    // The three waiting events and the level start make four lines, and the order of sending is
    // kept, so the game event comes last.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(AnalyticsSdk::Current().BufferedEvents().empty());
    EXPECT_EQ(lines[0]["name"], "video_ads_available");
    EXPECT_EQ(Keys(lines[0]["parameters"]), (std::vector<std::string>{"ad_type", "placement", "result", "connection"}));
    EXPECT_EQ(lines[0]["parameters"]["ad_type"], "rewarded");
    EXPECT_EQ(lines[0]["parameters"]["result"], "not_available");
    EXPECT_EQ(lines[1]["name"], "video_ads_started");
    EXPECT_EQ(lines[1]["parameters"]["ad_type"], "interstitial");
    EXPECT_EQ(lines[1]["parameters"]["result"], "start");
    EXPECT_EQ(lines[2]["name"], "video_ads_watch");
    EXPECT_EQ(lines[2]["parameters"]["result"], "canceled");
    EXPECT_EQ(lines[2]["parameters"]["connection"], true);
    EXPECT_EQ(lines[3]["name"], "level_start");
}

TEST(AnalyticsManagerTest, BufferedEventsAreWrittenWhenTheGameLeavesTheForeground) {
    enum class Exit { Pause, Quit, WorldEnds };
    // Each way out gets its own folder and world, so the single line expected at the end can come
    // only from that round.
    for (const Exit exit : {Exit::Pause, Exit::Quit, Exit::WorldEnds}) {
        test::TemporaryDataFolder folder;
        std::optional<World> world(std::in_place);
        AnalyticsManager::AdsAvailable(AdType::Banner, "start_game", AdAvailabilityResult::Success, false);
        if (exit == Exit::Pause) {
            // The value false means the game is back in the foreground, and this must not write
            // anything. Only the true that follows sends the buffer.
            world->applicationPause.Invoke(false);
            EXPECT_TRUE(folder.AnalyticsLines().empty());
            world->applicationPause.Invoke(true);
        }
        if (exit == Exit::Quit) world->applicationQuit.Invoke();
        if (exit == Exit::WorldEnds) world.reset();
        // For a pause and a quit the world still exists at this point, so the line cannot be owed
        // to its end. The cast lets a failure message print which exit was being tried.
        EXPECT_EQ(folder.AnalyticsLines().size(), 1u) << static_cast<int>(exit);
    }
}

TEST(AnalyticsManagerTest, LinesAreAppendedAcrossRuns) {
    test::TemporaryDataFolder folder;
    // The folder outlives both worlds, so the second run finds the file of the first. Two lines,
    // the last with level number 2, show that it was extended and not overwritten.
    for (int run = 1; run <= 2; ++run) {
        World world;
        AnalyticsManager::LevelStart(run, "01_name", run, "easy", 1);
    }
    const auto lines = folder.AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["parameters"]["level_number"], 2);
}

}  // namespace
}  // namespace petri
