/*
 * Tests how a level's ad manager turns a request into exactly one outcome for the game. A request
 * opens the overlay screen, which waits out a loading pause and then either hands over to the
 * facade or, in simulated mode, plays its own countdown with skip and close buttons. The result
 * comes back to the callbacks given to the manager, which the fixture records as words in order.
 * The tests move time by frames and close advertisements through the scripted provider.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdScreen.h"
#include "game/ads/AdTimer.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

using test::ScriptedProvider;
using test::SetField;

// A level's ad manager and overlay over a started facade.
class AdManagerTest : public ::testing::Test {
protected:
    // Builds the scene in two steps. The facade gets a frame to start first; the overlay and
    // manager are then built inside a batch that lasts until the constructor ends, so they do not
    // wake half linked.
    AdManagerTest() {
        auto& displayer = GameObject::Create("Ads").AddComponent<AdDisplayer>();
        SetField(displayer, "_currentAdProvider", static_cast<AdProvider*>(&provider));
        world.Frame(0.25);

        // Fields are set before Awake, as content loading does.
        World::BuildBatch batch(world);
        auto& overlay = GameObject::CreateWith<RectTransform>("AdScreen");
        background = &GameObject::CreateWith<RectTransform>("Background", &overlay.transform());
        timer = &GameObject::CreateWith<RectTransform>("Timer", &background->transform()).AddComponent<Text>();
        skip = &GameObject::CreateWith<RectTransform>("Skip", &background->transform()).AddComponent<Button>();
        close = &GameObject::CreateWith<RectTransform>("Close", &background->transform()).AddComponent<Button>();
        screen = &overlay.AddComponent<AdScreen>();
        SetField(*screen, "_adBackground", Ref<GameObject>(background));
        SetField(*screen, "_timerText", timer);
        SetField(*screen, "_skipButton", skip);
        SetField(*screen, "_closeAdButton", close);
        SetField(*screen, "_minLoadAdTime", 0.5f);
        SetField(*screen, "_maxLoadAdTime", 2.0f);
        // The overlay begins hidden, since a request is what shows it.
        overlay.SetActive(false);

        manager = &GameObject::Create("AdManager").AddComponent<AdManager>();
        SetField(*manager, "_adScreen", screen);
    }

    // Records "received" or "failed", so a test can see which of the two callbacks ran, how often
    // and in what order.
    void ShowReward(const std::string& source = "revive") {
        manager->ShowRewardAd(source, [this] { outcomes.push_back("received"); }, [this] { outcomes.push_back("failed"); });
    }
    void ShowInterstitial(const std::string& source = "level_win") {
        manager->ShowInterstitial(source, [this] { outcomes.push_back("continued"); }, true);
    }
    // Makes the overlay play its own advertisement instead of handing over to the facade after
    // loading.
    void Simulate() { SetField(*screen, "_useAdDisplayer", false); }
    bool OverlayShown() const { return screen->gameObject().ActiveSelf(); }
    bool SkipShown() const { return skip->gameObject().ActiveSelf(); }
    bool CloseShown() const { return close->gameObject().ActiveSelf(); }

    // Precedes the world so that it outlives the displayer that points to it. The raw pointers
    // below refer to objects living in that world.
    ScriptedProvider provider;
    World world;
    GameObject* background = nullptr;
    Text* timer = nullptr;
    Button* skip = nullptr;
    Button* close = nullptr;
    AdScreen* screen = nullptr;
    AdManager* manager = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(AdManagerTest, WithNothingReadyTheFailureRunsAtOnce) {
    provider.ready = false;
    ShowReward();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    // Without a failure callback there is nothing to report, so this request adds no word to the
    // outcomes.
    manager->ShowRewardAd("revive", [this] { outcomes.push_back("received"); });
    ShowInterstitial();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "continued"}));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AdManagerTest, AlwaysRewardPaysAtOnceAndSkipsInterstitials) {
    SetField(*manager, "_alwaysReward", true);
    ShowReward();
    ShowInterstitial();
    // The reward is granted without an advertisement and the interstitial just continues; neither
    // opens the overlay nor reaches the provider.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"received", "continued"}));
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(provider.shown.empty());
}

TEST_F(AdManagerTest, TheFacadeTakesOverAfterTheLoadingPause) {
    struct Case {
        bool rewarded;
        bool earned;
        const char* outcome;
    };
    for (const Case c : {Case{true, true, "received"}, Case{true, false, "failed"}, Case{false, false, "continued"}}) {
        outcomes.clear();
        provider.shown.clear();
        c.rewarded ? ShowReward() : ShowInterstitial();
        EXPECT_TRUE(OverlayShown());
        EXPECT_FALSE(background->ActiveSelf());
        // The minimum loading time is 0.5 seconds, so this frame of 0.25 is too early and the next
        // one triggers the handover.
        world.Frame(0.25);
        EXPECT_TRUE(provider.shown.empty());
        world.Frame(0.25);
        ASSERT_EQ(provider.shown.size(), 1u);
        EXPECT_EQ(provider.shown[0].first, c.rewarded ? AdType::Rewarded : AdType::Interstitial);
        // The overlay steps aside once the facade takes over, but the outcome has to wait until
        // the provider closes the advertisement.
        EXPECT_FALSE(OverlayShown());
        EXPECT_TRUE(outcomes.empty());
        provider.Close(provider.shown[0].first, provider.shown[0].second, c.earned);
        // Leaves several frames for the answer, as the facade delivers rewarded results one frame
        // after the closing.
        test::RunRealSeconds(world, 1.0);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
    }
}

TEST_F(AdManagerTest, AnInterstitialTheFacadeRefusesStillContinues) {
    SetField(provider, "RewardedTimer", 60.0f);
    // No request is open here. The closing only restarts pacing, with 60 seconds, so that the
    // facade refuses the interstitial that follows.
    provider.Close(AdType::Rewarded, "revive");
    ASSERT_FALSE(AdTimer::CanShowInterstitial());
    ShowInterstitial();
    test::RunRealSeconds(world, 1.0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"continued"});
    EXPECT_TRUE(provider.shown.empty());
}

TEST_F(AdManagerTest, ASimulatedRewardedAdvertisementCannotBeSkipped) {
    Simulate();
    ShowReward();
    test::RunRealSeconds(world, 0.5);
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_FALSE(CloseShown());
    // The overlay has finished its 0.5 second load. Skip must stay hidden through all five seconds
    // of the countdown, and close appears only when it reaches 0.
    for (int second = 0; second < 5; ++second) {
        EXPECT_FALSE(SkipShown()) << screen->Countdown().TimeLeft();
        test::RunRealSeconds(world, 1.0);
    }
    EXPECT_FALSE(SkipShown());
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(screen->Countdown().SecondsShown(), 0);
    EXPECT_EQ(timer->text(), "0");
    close->onClick.Invoke();
    // The click has already closed and answered the advertisement. Closing again must not pay the
    // reward twice.
    screen->CloseAd();
    EXPECT_EQ(outcomes, std::vector<std::string>{"received"});
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AdManagerTest, ASimulatedInterstitialOffersSkipWithTwoSecondsLeft) {
    Simulate();
    ShowInterstitial();
    test::RunRealSeconds(world, 0.5);
    std::vector<std::pair<std::string, bool>> seen;
    // Takes six readings one second apart, from 5 down to 0. Skip turns up at the fourth, when the
    // text is "2", and stays offered at 0.
    for (int second = 0; second <= 5; ++second) {
        seen.emplace_back(timer->text(), SkipShown());
        test::RunRealSeconds(world, 1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"5", false}, {"4", false}, {"3", false}, {"2", true}, {"1", true}, {"0", true}}));
    skip->onClick.Invoke();
    EXPECT_EQ(outcomes, std::vector<std::string>{"continued"});
}

TEST_F(AdManagerTest, ASkippedRewardedAdvertisementFails) {
    Simulate();
    ShowReward();
    // Covers 0.5 seconds of loading and one second of the countdown, so the skip comes before the
    // reward is earned.
    test::RunRealSeconds(world, 1.5);
    screen->SkipAd();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(background->ActiveSelf());
}

TEST_F(AdManagerTest, ALoadThatTakesTheMaximumFails) {
    std::vector<AdShowResult> results;
    // Goes to the screen directly, past the manager. There is no answer at 1.5 seconds and a
    // single Failed at 2.0, the value of _maxLoadAdTime.
    screen->ShowBigAd([&results](AdShowResult r) { results.push_back(r); }, "revive", true);
    test::RunRealSeconds(world, 1.5);
    EXPECT_TRUE(results.empty());
    test::RunRealSeconds(world, 0.5);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AdManagerTest, ANewRequestAnswersTheOneItReplaces) {
    ShowReward("revive");
    // The first request is only halfway through its 0.5 second load when the second replaces it.
    // It fails at once and never reaches the provider, which sees just "level_lose".
    world.Frame(0.25);
    ShowInterstitial("level_lose");
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    test::RunRealSeconds(world, 0.5);
    ASSERT_EQ(provider.shown.size(), 1u);
    EXPECT_EQ(provider.shown[0].second, "level_lose");
    provider.Close(AdType::Interstitial, "level_lose");
    test::RunRealSeconds(world, 1.0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "continued"}));
}

TEST_F(AdManagerTest, WithoutAScreenTheContinuationStillRuns) {
    // With no overlay to play on, a reward request fails and an interstitial continues, so the
    // game is not left waiting.
    SetField(*manager, "_adScreen", static_cast<AdScreen*>(nullptr));
    ShowReward();
    ShowInterstitial();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "continued"}));
}

TEST_F(AdManagerTest, CheckInterstitialFollowsThePacing) {
    EXPECT_TRUE(manager->CheckInterstitial());
    SetField(*manager, "_mainMenuReturnsForInterstitial", 3);
    // With a threshold of 3, a count of 2 is too low and 3 is enough. Once a closing has restarted
    // pacing, even 3 is refused.
    EXPECT_FALSE(manager->CheckInterstitial(2));
    EXPECT_TRUE(manager->CheckInterstitial(3));
    SetField(provider, "InterstitialTimer", 60.0f);
    provider.Close(AdType::Interstitial, "level_win");
    EXPECT_FALSE(manager->CheckInterstitial());
    EXPECT_FALSE(manager->CheckInterstitial(3));
}

}  // namespace
}  // namespace petri
