/*
 * Drives the simulated ad network directly, without the provider or the facade above it. Requests
 * return at once, and their results arrive as notifications in a later frame, which the fixture
 * records as text in the order they come. Without interaction a shown advertisement finishes by
 * itself; in interactive mode it stays on screen until it is skipped or closed after a countdown.
 * The screen tests read the same state through NetworkAdScreen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/ads/sdk/NetworkAdScreen.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

// The network started with a key; notifications are written to a log as they arrive.
class MediationSdkTest : public ::testing::Test {
protected:
    // The SDK object belongs to the world, so the world must be declared before the reference:
    // members are initialised in declaration order.
    MediationSdkTest() : sdk(MediationSdk::Instance()) {
        // The tests below count on these timings: a load takes one second, an advertisement lasts
        // five, and skipping is possible after three.
        sdk.SetNetworkSettings({1, 1, 5, 3});
        sdk.SetSdkKey("test-key");
        sdk.InitializeSdk();
        for (auto* events : {&sdk.Interstitial, &sdk.Rewarded}) {
            // Both kinds offer the same set of notifications, so the word in front is what tells
            // their entries apart. The lambdas copy it, because this string is gone when the loop
            // moves on.
            const std::string kind = events == &sdk.Rewarded ? "rewarded " : "interstitial ";
            events->OnLoaded.Add([this, kind](const AdInfo&) { log.push_back(kind + "loaded"); });
            events->OnLoadFailed.Add([this, kind](const std::string&, const AdErrorInfo&) { log.push_back(kind + "load failed"); });
            events->OnDisplayed.Add([this, kind](const AdInfo& info) { log.push_back(kind + "displayed " + info.Placement); });
            events->OnDisplayFailed.Add([this, kind](const AdErrorInfo&, const AdInfo&) { log.push_back(kind + "display failed"); });
            events->OnRewardReceived.Add([this, kind](const AdInfo&) { log.push_back(kind + "reward"); });
            events->OnHidden.Add([this, kind](const AdInfo& info) { log.push_back(kind + "hidden " + info.Placement); });
        }
    }

    World world;
    MediationSdk& sdk;
    std::vector<std::string> log;
};

TEST_F(MediationSdkTest, NotificationsArriveInALaterFrameAfterTheLoadTime) {
    world.Frame(0.25);
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.LoadRewardedAd("unit");
    // The request itself must not notify anyone, so a caller can still subscribe or change its
    // state right after the call.
    EXPECT_TRUE(log.empty());
    test::RunRealSeconds(world, 0.75);
    EXPECT_TRUE(log.empty());
    // After 0.75 seconds the log is still empty; this frame completes the full second and brings
    // the notification.
    world.Frame(0.25);
    EXPECT_EQ(log, std::vector<std::string>{"rewarded loaded"});
}

TEST_F(MediationSdkTest, ShowingAnAdvertisementThatIsNotLoadedFails) {
    // Nothing was loaded before this call. The failure is reported by notification in the next
    // frame and not by the call.
    sdk.ShowInterstitial("unit", "stage_up");
    world.Frame(0.25);
    EXPECT_EQ(log, std::vector<std::string>{"interstitial display failed"});
}

TEST_F(MediationSdkTest, WithoutInteractionAnAdvertisementIsWatchedAtOnce) {
    sdk.LoadRewardedAd("unit");
    test::RunRealSeconds(world, 1.0);
    log.clear();
    sdk.ShowRewardedAd("unit", "revive");
    world.Frame(0.25);
    // Interaction is off, so a single frame carries the whole life of the advertisement. The
    // reward comes before the hiding, so a listener knows the outcome by the time the
    // advertisement closes.
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded displayed revive", "rewarded reward", "rewarded hidden revive"}));
    EXPECT_EQ(sdk.Showing(), nullptr);
}

TEST_F(MediationSdkTest, OnScreenTheRewardNeedsTheWholeAdvertisement) {
    sdk.SetInteractive(true);
    // The first round skips the advertisement and must earn no reward; the second waits for the
    // end and must earn one.
    for (const bool watched : {false, true}) {
        sdk.LoadRewardedAd("unit");
        test::RunRealSeconds(world, 1.0);
        log.clear();
        sdk.ShowRewardedAd("unit", "revive");
        ASSERT_NE(sdk.Showing(), nullptr);
        // This interstitial was not loaded. Its request fails on its own and leaves the rewarded
        // advertisement on screen.
        sdk.ShowInterstitial("other", "stage_up");
        world.Frame(0.25);
        EXPECT_EQ(log, (std::vector<std::string>{"rewarded displayed revive", "interstitial display failed"}));
        // Neither call may do anything this early, because the matching button is not visible yet.
        // The checks below still find the advertisement showing.
        sdk.CloseAd();
        sdk.SkipAd();
        // With the frame above, 0.25 + 2.5 = 2.75 seconds have passed, just short of the three
        // needed to skip. The next frame reaches 3.0, and 5 - 3 leaves 2 on the countdown.
        test::RunRealSeconds(world, 2.5);
        EXPECT_FALSE(sdk.Showing()->Countdown.IsSkipVisible());
        world.Frame(0.25);
        EXPECT_TRUE(sdk.Showing()->Countdown.IsSkipVisible());
        EXPECT_EQ(sdk.Showing()->Countdown.SecondsShown(), 2);
        if (watched) {
            // Two more seconds make five, the full length, and only then can the advertisement be
            // closed with its reward.
            test::RunRealSeconds(world, 2.0);
            EXPECT_TRUE(sdk.Showing()->Countdown.IsCloseVisible());
            sdk.CloseAd();
        } else {
            sdk.SkipAd();
        }
        world.Frame(0.25);
        EXPECT_EQ(sdk.Showing(), nullptr);
        const std::vector<std::string> end = watched ? std::vector<std::string>{"rewarded reward", "rewarded hidden revive"}
                                                     : std::vector<std::string>{"rewarded hidden revive"};
        // The first two entries were compared above, so only what came after them is checked here.
        EXPECT_EQ(std::vector<std::string>(log.begin() + 2, log.end()), end) << watched;
    }
}

TEST_F(MediationSdkTest, TheScreenShowsTheCardCountdownAndButtons) {
    sdk.SetInteractive(true);
    auto* screen = sdk.gameObject().GetComponentInChildren<NetworkAdScreen>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsCardShown());
    // Counted before anything is shown, as the base for the comparison after the card appears.
    const std::size_t idleQuads = world.Service<UiSystem>().BuildDrawList().quads.size();
    sdk.LoadInterstitial("unit");
    test::RunRealSeconds(world, 1.0);
    log.clear();
    sdk.ShowInterstitial("unit", "level_win");
    world.Frame(0.25);
    ASSERT_TRUE(screen->IsCardShown());
    EXPECT_EQ(screen->KindText().text(), "Interstitial");
    // The dimmed screen, the card and the letters of its texts.
    EXPECT_GT(world.Service<UiSystem>().BuildDrawList().quads.size(), idleQuads + 20);
    std::vector<std::string> countdown;
    std::vector<bool> skip;
    // Samples are taken 0.25, 1.25, 2.25 and 3.25 seconds after the show. The remaining 4.75,
    // 3.75, 2.75 and 1.75 seconds are displayed rounded up as 5, 4, 3 and 2, and only the last
    // sample is past the three seconds for skipping.
    for (int second = 0; second < 4; ++second) {
        countdown.push_back(screen->CountdownText().text());
        skip.push_back(screen->SkipButton().gameObject().ActiveSelf());
        test::RunRealSeconds(world, 1.0);
    }
    EXPECT_EQ(countdown, (std::vector<std::string>{"5", "4", "3", "2"}));
    EXPECT_EQ(skip, (std::vector<bool>{false, false, false, true}));
    // The loop ends at 4.25 seconds, still before the full five, so the close button must be
    // hidden.
    EXPECT_FALSE(screen->CloseButton().gameObject().ActiveSelf());
    screen->SkipButton().onClick.Invoke();
    world.Frame(0.25);
    EXPECT_FALSE(screen->IsCardShown());
    EXPECT_EQ(log.back(), "interstitial hidden level_win");
}

TEST_F(MediationSdkTest, TheBannerStripShowsWhileTheBannerIs) {
    sdk.SetInteractive(true);
    auto* screen = sdk.gameObject().GetComponentInChildren<NetworkAdScreen>(true);
    sdk.CreateBanner("banner", MediationSdk::BannerPosition::BottomCenter);
    sdk.ShowBanner("banner");
    world.Frame(0.25);
    // Asking for the banner is not enough: it has to load first, so the strip appears only after
    // the load time has passed.
    EXPECT_FALSE(screen->IsBannerShown());
    test::RunRealSeconds(world, 1.0);
    EXPECT_TRUE(screen->IsBannerShown());
    sdk.HideBanner("banner");
    world.Frame(0.25);
    EXPECT_FALSE(screen->IsBannerShown());
}

// Uses a world of its own because the fixture already starts the network in its constructor.
// Without that start, a load request is answered with a failure in the next frame.
TEST(MediationSdkStartTest, LoadsBeforeInitialisationFail) {
    World world;
    MediationSdk& sdk = MediationSdk::Instance();
    int failures = 0;
    sdk.Interstitial.OnLoadFailed.Add([&failures](const std::string&, const AdErrorInfo&) { ++failures; });
    sdk.LoadInterstitial("unit");
    world.Frame(0.25);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(sdk.IsInitialized());
}

}  // namespace
}  // namespace petri
