/*
 * Checks that the advertising setup works when it is loaded from content rather than linked by
 * hand. One test loads the embedded settings file and checks that its values make sense. The other
 * loads small settings of its own together with a template, instantiates it and plays a rewarded
 * advertisement from request to reward. Both register the advertising kinds before loading, since
 * the JSON names its components and assets by kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/platform/Embedded.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsKinds.h"
#include "game/ads/MediationAdProvider.h"
#include "game/ads/analytics/AnalyticsAdEventSender.h"
#include "game/ads/sdk/MediationSdk.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

// The application-wide advertising objects and a level's ad manager with its overlay.
const char* kAdsTemplate = R"({
  "name": "Ads",
  "components": [
    {"kind": "MediationSdkInit", "fields": {"_keyStorage": "AdProvider"}},
    {"kind": "SocialSdkInit"},
    {"kind": "AdDisplayer", "fields": {"_currentAdProvider": "AdProvider", "_currentEventSender": "AdEventSender"}},
    {"kind": "GamePauseHandler"},
    {"kind": "AdManager", "fields": {"_adScreen": "Overlay", "_alwaysReward": false}}
  ],
  "children": [
    {"name": "Overlay", "active": false,
     "components": [{"kind": "AdScreen", "fields": {"_adBackground": "Overlay/Card", "_bigAdTime": 5, "_adSkipTime": 3,
       "_minLoadAdTime": 0.5, "_maxLoadAdTime": 3, "_useAdDisplayer": true}}],
     "children": [{"name": "Card"}]},
    {"name": "Trigger", "active": false, "components": [{"kind": "InterstitialTrigger", "fields": {"Placement": "main_screen"}},
      {"kind": "FakeAdScreen", "fields": {"_fakeInterstitialScreen": null}}]}
  ]
})";

TEST(AdsContentTest, TheShippedProviderSettingsLoad) {
    World world;
    RegisterAdsKinds();
    const auto text = embedded::Find("content", "data/ads.json");
    ASSERT_TRUE(text.has_value());
    const LoadResult result = Content::Instance().LoadFiles({{"data/ads.json", std::string(*text)}});
    ASSERT_TRUE(result.Ok()) << result.ToString();

    const auto* provider = Content::Instance().Find<MediationAdProvider>("AdProvider");
    ASSERT_NE(provider, nullptr);
    EXPECT_FALSE(provider->SdkKey().empty());
    const SimulatedNetworkSettings network = provider->NetworkSettings();
    // The fill rate must lie above 0 and at most 1, or no advertisement could ever fill. An
    // advertisement must also last longer than its skip delay, or a skip could not come before the
    // end.
    EXPECT_GT(network.FillRate, 0);
    EXPECT_LE(network.FillRate, 1);
    EXPECT_GT(network.AdSeconds, network.SkipSeconds);
    EXPECT_GE(provider->InterstitialTimer(), 0);
    EXPECT_NE(Content::Instance().Find<AnalyticsAdEventSender>("AdEventSender"), nullptr);
}

TEST(AdsContentTest, AdvertisingObjectsBuiltFromContentPlayARewardedAdvertisement) {
    // Points the data folder at a temporary place for this test. It is declared before the world,
    // so it is removed only after the world is gone.
    test::TemporaryDataFolder folder;
    World world;
    RegisterAdsKinds();
    const std::string settings = R"([
      {"kind": "MediationAdProvider", "name": "AdProvider", "fields": {"_interstitialAdUnit": "i", "_rewardedAdUnit": "r",
        "_bannerAdUnit": "b", "_sdkKey": "key", "_loadSeconds": 0.5}},
      {"kind": "AnalyticsAdEventSender", "name": "AdEventSender"}
    ])";
    // The template refers to "AdProvider" and "AdEventSender" by name, so the settings that define
    // them are loaded in the same call.
    const LoadResult result = Content::Instance().LoadFiles({{"data/ads.json", settings}, {"templates/Ads.json", kAdsTemplate}});
    ASSERT_TRUE(result.Ok()) << result.ToString();

    GameObject& ads = Content::Instance().FindTemplate("Ads").Instantiate();
    // One second covers the displayer's start and the 0.5 second load set in _loadSeconds, after
    // which a rewarded advertisement is ready.
    test::RunRealSeconds(world, 1.0);
    ASSERT_TRUE(AdDisplayer::IsInitialized());
    EXPECT_TRUE(MediationSdk::Instance().IsInitialized());
    ASSERT_TRUE(AdDisplayer::IsAdReady(AdType::Rewarded));

    std::vector<std::string> outcomes;
    ads.GetComponent<AdManager>()->ShowRewardAd("revive", [&] { outcomes.push_back("received"); },
                                                [&] { outcomes.push_back("failed"); });
    // Nothing closes the advertisement by hand here: the loading pause, the showing and the answer
    // must all finish within these two seconds.
    test::RunRealSeconds(world, 2.0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"received"});
}

}  // namespace
}  // namespace petri
