/*
 * Runs an AdDisplayer between a scripted provider and the analytics sender, then reads what
 * reached the analytics buffer or the log. Each test calls StartFacade before it drives any
 * advertisement. After that it either asks for one through the static AdDisplayer calls or raises
 * the provider's notifications itself. Nothing here makes a game event, so the ad events stay in
 * the buffer, where Events() can read them back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/analytics/AnalyticsAdEventSender.h"
#include "game/ads/analytics/AnalyticsSdk.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

using test::ScriptedProvider;
using test::SetField;

class AnalyticsAdEventSenderTest : public ::testing::Test {
protected:
    // Both fields are set before the first frame runs, so that frame already finds the provider
    // and the sender in place. The casts hand SetField pointers of the base types, not of the
    // test's concrete classes. A test that needs other settings in the sender changes them before
    // this call.
    void StartFacade() {
        auto& displayer = GameObject::Create("Ads").AddComponent<AdDisplayer>();
        SetField(displayer, "_currentAdProvider", static_cast<AdProvider*>(&provider));
        SetField(displayer, "_currentEventSender", static_cast<AdEventSender*>(&sender));
        world->Frame(0.25);
    }
    // The ad events of the buffer, with the banner shown at start left out.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> events;
        // The start banner is recognised by its placement alone, so a test that used this
        // placement for its own advertisement would lose that event here. The order of the
        // remaining events is kept.
        for (const auto& e : AnalyticsSdk::Current().BufferedEvents())
            if (e["parameters"]["placement"] != "ad_in_gameplay_window") events.push_back(e);
        return events;
    }

    test::TemporaryDataFolder folder;
    ScriptedProvider provider;
    AnalyticsAdEventSender sender;
    // Members are destroyed in reverse order, so the world, declared last, ends while the folder,
    // provider and sender it uses still exist. It is optional so that a test can end it or replace
    // it midway.
    std::optional<World> world{std::in_place};
};

TEST_F(AnalyticsAdEventSenderTest, AWatchReportsWatchedClickedOrCanceled) {
    struct Case {
        AdType type;
        bool rewarded;
        const char* result;
    };
    // A closed interstitial counts as watched with the reward flag false, while a rewarded one
    // needs the flag: true gives "clicked" and false gives "canceled".
    for (const Case c : {Case{AdType::Interstitial, false, "watched"}, Case{AdType::Rewarded, true, "clicked"},
                         Case{AdType::Rewarded, false, "canceled"}}) {
        // Every round gets a fresh world, because the check below for exactly one event would fail
        // if an earlier round's event were still buffered.
        world.emplace();
        StartFacade();
        provider.Close(c.type, "level_win", c.rewarded);
        const auto events = Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["name"], "video_ads_watch");
        EXPECT_EQ(events[0]["parameters"]["ad_type"], c.type == AdType::Rewarded ? "rewarded" : "interstitial");
        EXPECT_EQ(events[0]["parameters"]["placement"], "level_win");
        EXPECT_EQ(events[0]["parameters"]["result"], c.result);
        // The expected value is asked for at run time, so the test gives the same result on a
        // machine with or without a network.
        EXPECT_EQ(events[0]["parameters"]["connection"], Reachability::HasNetworkAccess());
    }
}

TEST_F(AnalyticsAdEventSenderTest, AShowRequestReportsAvailability) {
    StartFacade();
    AdDisplayer::ShowRewarded("revive");
    // Only the second request meets a provider that is not ready, so the first event must say
    // "success" and the second "not_available". A refused request is still reported.
    provider.ready = false;
    AdDisplayer::ShowInterstitial("stage_up");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "video_ads_available");
    EXPECT_EQ(events[0]["parameters"]["ad_type"], "rewarded");
    EXPECT_EQ(events[0]["parameters"]["result"], "success");
    EXPECT_EQ(events[1]["parameters"]["ad_type"], "interstitial");
    EXPECT_EQ(events[1]["parameters"]["result"], "not_available");
}

TEST_F(AnalyticsAdEventSenderTest, BannersReportOnlyAvailability) {
    StartFacade();
    AdDisplayer::SetBannerState(true, "start_game");
    // The request, the display and the close all happen for the banner, yet one event is expected:
    // the one from the request.
    provider.OnAdDisplayed.Invoke(AdType::Banner, "start_game");
    provider.Close(AdType::Banner, "start_game");
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "video_ads_available");
    EXPECT_EQ(events[0]["parameters"]["ad_type"], "banner");
    EXPECT_EQ(events[0]["parameters"]["placement"], "start_game");
}

TEST_F(AnalyticsAdEventSenderTest, ADisplayReportsAStart) {
    StartFacade();
    // The notification is raised without a show request before it, so no availability event
    // precedes the start event.
    provider.OnAdDisplayed.Invoke(AdType::Rewarded, "revive");
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "video_ads_started");
    EXPECT_EQ(events[0]["parameters"]["result"], "start");
}

TEST_F(AnalyticsAdEventSenderTest, LogLinesNameTheEvent) {
    LogCapture log;
    StartFacade();
    provider.OnAdLoaded.Invoke(AdType::Interstitial);
    provider.OnAdLoadFailed.Invoke(AdType::Rewarded);
    AdDisplayer::ShowRewarded("revive");
    provider.OnAdDisplayed.Invoke(AdType::Rewarded, "revive");
    provider.Close(AdType::Rewarded, "revive", true);
    // One failed display must produce two lines: the failure itself and then a close, both checked
    // below.
    provider.FailDisplay(AdType::Interstitial, "stage_up");
    const std::string tag = "<color=#2AEC3A>Ad Analytics:</color> ";
    EXPECT_TRUE(log.Contains(tag + "Interstitial loaded."));
    EXPECT_TRUE(log.Contains(tag + "Rewarded load failed!"));
    EXPECT_TRUE(log.Contains(tag + "Trying to show Rewarded. Placement: revive."));
    EXPECT_TRUE(log.Contains(tag + "Rewarded is displayed successfuly. Placement: revive."));
    EXPECT_TRUE(log.Contains(tag + "Rewarded is closed. Placement: revive. Is reward received: True."));
    EXPECT_TRUE(log.Contains(tag + "Interstitial display failed! Placement: stage_up."));
    EXPECT_TRUE(log.Contains(tag + "Interstitial is closed. Placement: stage_up."));
    // The close line of an interstitial stops after the placement; only the rewarded one goes on
    // to tell whether the reward was received.
    EXPECT_FALSE(log.Contains("Interstitial is closed. Placement: stage_up. Is reward"));
    // The texts checked above say nothing about severity, so this pass requires the warning level
    // of every captured line that contains "failed!".
    for (const LogLine& line : log.Lines()) {
        if (line.text.find("failed!") != std::string::npos) {
            EXPECT_EQ(line.level, LogLevel::Warning) << line.text;
        }
    }
}

TEST_F(AnalyticsAdEventSenderTest, WithoutTheDebugConsoleEventsAreStillSent) {
    SetField(sender, "_logInDebugConsole", false);
    LogCapture log;
    StartFacade();
    AdDisplayer::ShowRewarded("revive");
    provider.Close(AdType::Rewarded, "revive");
    EXPECT_FALSE(log.Contains("Ad Analytics:"));
    // One event comes from the show request and one from the close. Switching off the console
    // silences only the log lines.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(AnalyticsAdEventSenderTest, TheFacadeEndRemovesTheSubscriptions) {
    StartFacade();
    // Ending the world ends the facade, while the provider and sender live on in the fixture. A
    // subscription left behind would therefore still be called by the two notifications below, one
    // from the provider and one from the static AdDisplayer event.
    world.reset();
    world.emplace();
    provider.Close(AdType::Rewarded, "revive");
    AdDisplayer::OnAdClosed.Invoke(AdType::Rewarded, "revive");
    // The buffer is read directly and not through Events(), so that no event is filtered out of
    // the check.
    EXPECT_TRUE(AnalyticsSdk::Current().BufferedEvents().empty());
}

}  // namespace
}  // namespace petri
