/*
 * Tests the static ad facade against a provider that records requests and closes advertisements on
 * command. Each test sets provider fields, starts the facade with one frame, makes requests
 * through AdDisplayer's static methods, and then has the provider close or fail an advertisement
 * to see which callbacks run and how pacing changes. Pacing is read through AdTimer and moves with
 * the frames the world is given. Tests that loop over cases rebuild the world each time, so no
 * facade is carried over from the case before.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdTimer.h"
#include "game/ads/analytics/AdEventSender.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

using test::ScriptedProvider;
using test::SetField;

// The facade over a scripted provider, started by one frame.
class AdDisplayerTest : public ::testing::Test {
protected:
    // Creates the displayer, links it and runs the one frame in which it starts. Provider fields
    // that matter at start, such as GameStartTimer, must therefore be set before this call. The
    // flags leave out a link to test a facade without it.
    void StartFacade(bool withProvider = true, bool withSender = true) {
        auto& displayer = GameObject::Create("Ads").AddComponent<AdDisplayer>();
        if (withProvider) SetField(displayer, "_currentAdProvider", static_cast<AdProvider*>(&provider));
        if (withSender) SetField(displayer, "_currentEventSender", &sender);
        world->Frame(0.25);
    }

    ScriptedProvider provider;
    AdEventSender sender;
    // Declared last so that it is destroyed first, while the provider and sender its displayer
    // points to still exist. Being optional lets a test replace the world with emplace or end it
    // early with reset.
    std::optional<World> world{std::in_place};
};

TEST_F(AdDisplayerTest, PacingStartsWithTheGameStartTimer) {
    struct Case {
        float gameStartTimer;
        double secondsBeforeAllowed;
    };
    for (const Case c : {Case{0, 0}, Case{10, 10}}) {
        world.emplace();
        SetField(provider, "GameStartTimer", c.gameStartTimer);
        StartFacade();
        // For a timer of 10, interstitials are still refused after 9.5 seconds and allowed after
        // the last 0.5. A timer of 0 allows them right after the start.
        if (c.secondsBeforeAllowed > 0) {
            test::RunRealSeconds(*world, c.secondsBeforeAllowed - 0.5);
            EXPECT_FALSE(AdTimer::CanShowInterstitial()) << c.gameStartTimer;
            test::RunRealSeconds(*world, 0.5);
        }
        EXPECT_TRUE(AdTimer::CanShowInterstitial()) << c.gameStartTimer;
    }
}

TEST_F(AdDisplayerTest, AClosingRestartsPacingWithTheTimeOfItsKind) {
    struct Case {
        AdType closed;
        double wait;  // 0: the clock is not restarted
    };
    // Each closed kind picks its own wait. A rewarded closing still refuses at 19.75 seconds and
    // allows at 20, an interstitial one does the same at 4.75 and 5, and a banner closing leaves
    // interstitials allowed throughout.
    for (const Case c : {Case{AdType::Rewarded, 20}, Case{AdType::Interstitial, 5}, Case{AdType::Banner, 0}}) {
        world.emplace();
        SetField(provider, "InterstitialTimer", 5.0f);
        SetField(provider, "RewardedTimer", 20.0f);
        StartFacade();
        ASSERT_TRUE(AdTimer::CanShowInterstitial());
        provider.Close(c.closed, "placement");
        if (c.wait > 0) {
            EXPECT_FALSE(AdTimer::CanShowInterstitial()) << EnumName(c.closed);
            test::RunRealSeconds(*world, c.wait - 0.25);
            EXPECT_FALSE(AdTimer::CanShowInterstitial()) << EnumName(c.closed);
            test::RunRealSeconds(*world, 0.25);
        }
        EXPECT_TRUE(AdTimer::CanShowInterstitial()) << EnumName(c.closed);
    }
}

TEST_F(AdDisplayerTest, AFailedDisplayRestartsPacingToo) {
    SetField(provider, "InterstitialTimer", 5.0f);
    StartFacade();
    // This arrives through the provider's OnAdDisplayFailed event rather than OnAdClosed, so the
    // facade has to restart pacing on both.
    provider.FailDisplay(AdType::Interstitial, "stage_up");
    EXPECT_FALSE(AdTimer::CanShowInterstitial());
}

TEST_F(AdDisplayerTest, BlocksAreCountedAndFlooredAtZero) {
    StartFacade();
    AdDisplayer::SetInterstitialIsBlocked(true);
    AdDisplayer::SetInterstitialIsBlocked(true);
    AdDisplayer::SetInterstitialIsBlocked(false);
    EXPECT_TRUE(AdDisplayer::IsInterstitialBlocked());
    AdDisplayer::SetInterstitialIsBlocked(false);
    // The count goes 2, 1, 0 and stays at 0 on this extra release. If it fell to -1, the next
    // block would only bring it back to 0 and interstitials would stay allowed.
    AdDisplayer::SetInterstitialIsBlocked(false);
    EXPECT_FALSE(AdDisplayer::IsInterstitialBlocked());
    AdDisplayer::SetInterstitialIsBlocked(true);
    EXPECT_TRUE(AdDisplayer::IsInterstitialBlocked());
}

TEST_F(AdDisplayerTest, ARefusedInterstitialNeverRunsItsCallbacks) {
    enum class Refusal { NotStarted, Blocked, Paced, NotReady };
    for (const Refusal refusal : {Refusal::NotStarted, Refusal::Blocked, Refusal::Paced, Refusal::NotReady}) {
        world.emplace();
        provider.shown.clear();
        provider.ready = refusal != Refusal::NotReady;
        SetField(provider, "GameStartTimer", refusal == Refusal::Paced ? 30.0f : 0.0f);
        // In the NotStarted case the new world has no displayer at all, so the static call must
        // cope without one.
        if (refusal != Refusal::NotStarted) StartFacade();
        if (refusal == Refusal::Blocked) AdDisplayer::SetInterstitialIsBlocked(true);

        int runs = 0;
        EXPECT_FALSE(AdDisplayer::ShowInterstitial("level_win", {Action<>([&runs] { ++runs; })}));
        // Blocked and paced requests stop in the facade. An unready one is still passed to the
        // provider, yet ShowInterstitial returns false.
        EXPECT_TRUE(provider.shown.size() == (refusal == Refusal::NotReady ? 1u : 0u));
        provider.ready = true;
        SetField(provider, "GameStartTimer", 0.0f);
        // A later closing would run any callback that a refused request had left stored. The extra
        // frame also catches one that runs late.
        provider.Close(AdType::Interstitial, "later");
        world->Frame(0.25);
        EXPECT_EQ(runs, 0) << static_cast<int>(refusal);
    }
}

TEST_F(AdDisplayerTest, InterstitialCallbacksRunOnceAtTheClosing) {
    StartFacade();
    struct Listener {
        int runs = 0;
        void Closed() { ++runs; }
    } listener;
    EXPECT_TRUE(AdDisplayer::ShowInterstitial("stage_up", {Action<>(&listener, &Listener::Closed)}));
    // The same method on the same object counts as one action, so two accepted requests store a
    // single callback. The first closing runs it and drops it, and the second finds nothing to
    // run.
    EXPECT_TRUE(AdDisplayer::ShowInterstitial("stage_up", {Action<>(&listener, &Listener::Closed)}));
    ASSERT_EQ(provider.shown.size(), 2u);
    EXPECT_EQ(provider.shown[0], std::make_pair(AdType::Interstitial, std::string("stage_up")));
    EXPECT_FALSE(provider.IsRewardReceived());
    provider.Close(AdType::Interstitial, "stage_up");
    // Checked without a frame in between: interstitial callbacks run inside the closing itself,
    // unlike rewarded ones.
    EXPECT_EQ(listener.runs, 1);
    provider.Close(AdType::Interstitial, "stage_up");
    EXPECT_EQ(listener.runs, 1);
}

TEST_F(AdDisplayerTest, RewardedCallbacksRunOneFrameAfterTheClosingWithTheReward) {
    struct Case {
        bool displayFails;
        bool rewarded;
        bool expected;
    };
    for (const Case c : {Case{true, false, false}, Case{false, false, false}, Case{false, true, true}}) {
        world.emplace();
        StartFacade();
        std::vector<bool> answers;
        // The callback receives whether the reward was earned. A failed display also answers, with
        // false, so a caller waiting on a rewarded advertisement is not left without a result.
        EXPECT_TRUE(AdDisplayer::ShowRewarded("revive", {Action<bool>([&answers](bool earned) { answers.push_back(earned); })}));
        if (c.displayFails) provider.FailDisplay(AdType::Rewarded, "revive");
        else provider.Close(AdType::Rewarded, "revive", c.rewarded);
        // Nothing has run yet, because rewarded callbacks wait for the next frame after the
        // closing.
        EXPECT_TRUE(answers.empty());
        world->Frame(0.25);
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        // One more frame shows that the callback was dropped after its single run.
        world->Frame(0.25);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(AdDisplayerTest, RewardedRequestsIgnorePacingAndBlocks) {
    SetField(provider, "GameStartTimer", 30.0f);
    StartFacade();
    // Either this block or the 30 second start timer would refuse an interstitial; a rewarded
    // request passes both.
    AdDisplayer::SetInterstitialIsBlocked(true);
    EXPECT_TRUE(AdDisplayer::ShowRewarded("revive"));
    EXPECT_EQ(provider.shown.size(), 1u);
}

TEST_F(AdDisplayerTest, ClosingsAreRaisedWithTheirKindAndPlacement) {
    StartFacade();
    std::vector<std::pair<AdType, std::string>> closings;
    const auto key = AdDisplayer::OnAdClosed.Add([&](AdType type, const std::string& placement) { closings.emplace_back(type, placement); });
    provider.Close(AdType::Interstitial, "level_lose");
    // The facade reports a failed display through the same OnAdClosed event as a real closing, so
    // listeners see both.
    provider.FailDisplay(AdType::Rewarded, "revive");
    // The event is static and outlives the test, while the listener captures a local vector by
    // reference, so it must be removed here.
    AdDisplayer::OnAdClosed.Remove(key);
    EXPECT_EQ(closings, (std::vector<std::pair<AdType, std::string>>{{AdType::Interstitial, "level_lose"}, {AdType::Rewarded, "revive"}}));
}

TEST_F(AdDisplayerTest, TheBannerAtStartFollowsTheProvider) {
    for (const bool atStart : {true, false}) {
        world.emplace();
        provider.shown.clear();
        provider.hidden.clear();
        SetField(provider, "_showBannerAtStart", atStart);
        StartFacade();
        EXPECT_EQ(provider.shown.size(), atStart ? 1u : 0u);
        if (atStart) {
            EXPECT_EQ(provider.shown[0], std::make_pair(AdType::Banner, std::string("ad_in_gameplay_window")));
        }
        // With no banner at start the facade does not just stay idle: it asks the provider to hide
        // the banner once.
        EXPECT_EQ(provider.hidden, atStart ? std::vector<AdType>{} : std::vector<AdType>{AdType::Banner});
    }
}

// Missing links are logged, but the facade still counts as initialized. Its queries and requests
// then answer false.
TEST_F(AdDisplayerTest, StartWithoutProviderOrSenderLogsAndStaysHarmless) {
    LogCapture log;
    StartFacade(false, false);
    EXPECT_TRUE(log.Contains("There`s no AdProvider for Ad Displayer!"));
    EXPECT_TRUE(log.Contains("There`s no EventSender for Ad Displayer!"));
    EXPECT_TRUE(AdDisplayer::IsInitialized());
    EXPECT_FALSE(AdDisplayer::IsAdReady(AdType::Rewarded));
    EXPECT_FALSE(AdDisplayer::ShowRewarded("revive"));
    EXPECT_FALSE(AdDisplayer::IsRewardReceived());
}

TEST_F(AdDisplayerTest, TheFacadeDetachesAndEndsWithItsObject) {
    auto& parent = GameObject::Create("App");
    auto& displayer = GameObject::Create("Ads", &parent.transform()).AddComponent<AdDisplayer>();
    SetField(displayer, "_currentAdProvider", static_cast<AdProvider*>(&provider));
    EXPECT_FALSE(AdDisplayer::IsInitialized());
    world->Frame(0.25);
    // Starting moves the displayer out from under its parent to the top of the hierarchy.
    EXPECT_EQ(displayer.transform().Parent(), nullptr);
    EXPECT_EQ(AdDisplayer::CurrentAdProvider(), &provider);
    // Destroying the world must unhook the facade from the provider, which lives on, and empty the
    // static event, whose listeners would otherwise carry over into later tests.
    world.reset();
    EXPECT_FALSE(AdDisplayer::IsInitialized());
    EXPECT_EQ(provider.OnAdClosed.Count(), 0u);
    EXPECT_EQ(AdDisplayer::OnAdClosed.Count(), 0u);
}

}  // namespace
}  // namespace petri
