/*
 * Tests MediationAdProvider on top of the simulated network, with AdDisplayer as the entry point
 * and the analytics sender listening. The fixture's constructor fills in the provider's settings,
 * a test may change them, and Start() then builds the scene objects. Loading takes simulated time,
 * so tests advance the world by real seconds before they expect an advertisement. The last test
 * replaces the network provider with the plain AdProvider base class.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/MediationAdProvider.h"
#include "game/ads/MediationSdkInit.h"
#include "game/ads/analytics/AnalyticsAdEventSender.h"
#include "game/ads/analytics/AnalyticsSdk.h"
#include "game/ads/sdk/MediationSdk.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

using test::SetField;

// The provider over the simulated network, started the way the first scene starts it.
class MediationAdProviderTest : public ::testing::Test {
protected:
    // Settings go in here and not in Start(), so that a test can override one of them before the
    // scene is built. The load time of one second is what the waits in the tests are measured
    // against.
    MediationAdProviderTest() {
        SetField(provider, "_interstitialAdUnit", std::string("inter-unit"));
        SetField(provider, "_rewardedAdUnit", std::string("rewarded-unit"));
        SetField(provider, "_bannerAdUnit", std::string("banner-unit"));
        SetField(provider, "_sdkKey", std::string("test-key"));
        SetField(provider, "_loadSeconds", 1.0f);
    }

    void Start() {
        {
            // Fields are set before Awake, as content loading does.
            World::BuildBatch batch(*world);
            auto& object = GameObject::Create("App");
            // The initialiser takes the SDK key from the provider, which is why a test without a
            // key only has to empty the provider's field.
            SetField(object.AddComponent<MediationSdkInit>(), "_keyStorage", &provider);
            auto& displayer = object.AddComponent<AdDisplayer>();
            SetField(displayer, "_currentAdProvider", static_cast<AdProvider*>(&provider));
            SetField(displayer, "_currentEventSender", static_cast<AdEventSender*>(&sender));
        }
        world->Frame(0.25);
    }

    test::TemporaryDataFolder folder;
    MediationAdProvider provider;
    AnalyticsAdEventSender sender;
    // Declared last and so destroyed first, while the provider and sender that its components
    // point to are still alive.
    std::optional<World> world{std::in_place};
};

TEST_F(MediationAdProviderTest, AdvertisementsAreReadyOnceTheNetworkLoadedThem) {
    Start();
    // Only the 0.25 second frame of Start() has passed, less than the one second load time, so
    // neither kind can be ready yet.
    EXPECT_FALSE(provider.IsAdReady(AdType::Interstitial));
    EXPECT_FALSE(provider.IsAdReady(AdType::Rewarded));
    test::RunRealSeconds(*world, 1.0);
    EXPECT_TRUE(provider.IsAdReady(AdType::Interstitial));
    EXPECT_TRUE(provider.IsAdReady(AdType::Rewarded));
    EXPECT_TRUE(provider.IsAdReady(AdType::Banner));
}

TEST_F(MediationAdProviderTest, ASwitchedOffKindIsNeverReady) {
    struct Case {
        const char* field;
        AdType type;
    };
    for (const Case c : {Case{"_isInterstitialEnabled", AdType::Interstitial}, Case{"_isRewardedEnabled", AdType::Rewarded},
                         Case{"_isBannerEnabled", AdType::Banner}}) {
        // The provider is shared by all three rounds, but each round starts in a new world, so its
        // advertisements are loaded again from the beginning.
        world.emplace();
        SetField(provider, c.field, false);
        Start();
        test::RunRealSeconds(*world, 2.0);
        EXPECT_FALSE(provider.IsAdReady(c.type)) << c.field;
        // No frame runs between switching the kind back on and asking again, so the switch is read
        // at the moment of the question. It also restores the provider for the next round.
        SetField(provider, c.field, true);
        EXPECT_TRUE(provider.IsAdReady(c.type)) << c.field;
    }
}

TEST_F(MediationAdProviderTest, CheckingAllIsAWrongType) {
    Start();
    test::RunRealSeconds(*world, 2.0);
    LogCapture log;
    // All names no single kind, so asking the provider about it gives false together with a log
    // line. The facade's question about CrossPromo further down gives false without logging.
    EXPECT_FALSE(provider.IsAdReady(AdType::All));
    EXPECT_TRUE(log.Contains("Wrong type to check"));
    log.Clear();
    EXPECT_FALSE(AdDisplayer::IsAdReady(AdType::CrossPromo));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MediationAdProviderTest, AWatchedRewardedAdvertisementPaysAndTheNextOneLoads) {
    Start();
    test::RunRealSeconds(*world, 1.0);
    std::vector<bool> answers;
    ASSERT_TRUE(AdDisplayer::ShowRewarded("revive", {Action<bool>([&answers](bool earned) { answers.push_back(earned); })}));
    // The advertisement may take a few frames to finish. The loop allows four and stops at the
    // first answer, so a missing answer fails the comparison below and does not hang the test.
    for (int frame = 0; frame < 4 && answers.empty(); ++frame) world->Frame(0.25);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Showing uses up the loaded advertisement. The next one needs its own second of loading
    // before the kind is ready again.
    EXPECT_FALSE(provider.IsAdReady(AdType::Rewarded));
    test::RunRealSeconds(*world, 1.0);
    EXPECT_TRUE(provider.IsAdReady(AdType::Rewarded));

    std::vector<std::string> names;
    for (const auto& e : AnalyticsSdk::Current().BufferedEvents())
        if (e["parameters"]["ad_type"] == "rewarded") names.push_back(std::string(e["name"]) + ":" + std::string(e["parameters"]["result"]));
    // The events are reduced to "name:result" pairs of the rewarded kind, which leaves out those
    // of the start banner. An earned reward is reported as "clicked".
    EXPECT_EQ(names, (std::vector<std::string>{"video_ads_available:success", "video_ads_started:start", "video_ads_watch:clicked"}));
}

TEST_F(MediationAdProviderTest, AHiddenInterstitialIsNotReadyUntilTheNextLoads) {
    Start();
    test::RunRealSeconds(*world, 1.0);
    int closed = 0;
    // The callback of an interstitial has no argument, since there is no reward to report; it runs
    // once when the advertisement closes.
    ASSERT_TRUE(AdDisplayer::ShowInterstitial("level_win", {Action<>([&closed] { ++closed; })}));
    for (int frame = 0; frame < 4 && closed == 0; ++frame) world->Frame(0.25);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(provider.IsAdReady(AdType::Interstitial));
    test::RunRealSeconds(*world, 1.0);
    EXPECT_TRUE(provider.IsAdReady(AdType::Interstitial));
}

TEST_F(MediationAdProviderTest, LoadFailuresAreRetriedWithoutEnd) {
    SetField(provider, "_fillRate", 0.0f);
    int failures = 0;
    // The counter is attached before Start(), so the first failures are counted too. It ignores
    // the kind, so failures of different kinds add up.
    provider.OnAdLoadFailed.Add([&failures](AdType) { ++failures; });
    Start();
    test::RunRealSeconds(*world, 5.0);
    EXPECT_FALSE(provider.IsAdReady(AdType::Rewarded));
    // A lower bound is used because the test needs repeated attempts within five seconds, not an
    // exact number of them.
    EXPECT_GE(failures, 8);
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
}

TEST_F(MediationAdProviderTest, WithoutAnSdkKeyNothingLoads) {
    SetField(provider, "_sdkKey", std::string());
    LogCapture log;
    Start();
    test::RunRealSeconds(*world, 2.0);
    // Initialisation is still called and logged without a key, but it does not complete, and so no
    // advertisement becomes ready even after twice the load time.
    EXPECT_TRUE(log.Contains("Mediation SDK initialization called."));
    EXPECT_TRUE(log.Contains("no SDK key"));
    EXPECT_FALSE(MediationSdk::Instance().IsInitialized());
    EXPECT_FALSE(provider.IsAdReady(AdType::Interstitial));
}

TEST_F(MediationAdProviderTest, TheBannerShowsAndHidesOnRequest) {
    // With the start banner switched off, the banner stays hidden even once its load time has
    // passed, so the changes below can come only from the two requests.
    SetField(provider, "_showBannerAtStart", false);
    Start();
    test::RunRealSeconds(*world, 1.0);
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    AdDisplayer::SetBannerState(true, "wave_change");
    // No frame lies between the request and this check: the banner changes its state within the
    // call.
    EXPECT_TRUE(MediationSdk::Instance().IsBannerVisible());
    AdDisplayer::SetBannerState(false, "revive");
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
}

TEST(AdProviderTest, TheBaseProviderIsAlwaysReadyAndNeverCloses) {
    AdProvider provider;
    World world;
    auto& displayer = GameObject::Create("Ads").AddComponent<AdDisplayer>();
    test::SetField(displayer, "_currentAdProvider", &provider);
    world.Frame(0.25);
    for (const AdType type : {AdType::All, AdType::Interstitial, AdType::Rewarded, AdType::Banner, AdType::CrossPromo})
        EXPECT_TRUE(provider.IsAdReady(type));
    int runs = 0;
    // The show request is accepted, but the base provider does not close anything, so the callback
    // has still not run after ten seconds. Code that waits for it would wait without end.
    EXPECT_TRUE(AdDisplayer::ShowInterstitial("main_screen", {Action<>([&runs] { ++runs; })}));
    test::RunRealSeconds(world, 10.0);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace petri
