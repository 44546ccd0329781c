/*
 * Checks three small components by what activation does to them: a trigger that requests an
 * interstitial, a fake screen that hides its panels, and a component that starts the social SDK.
 * The first two are configured on an inactive object and then activated, so their fields are in
 * place when they react.
 */
#include <gtest/gtest.h>

#include "game/ads/AdDisplayer.h"
#include "game/ads/FakeAdScreen.h"
#include "game/ads/InterstitialTrigger.h"
#include "game/ads/SocialSdkInit.h"
#include "game/ads/sdk/SocialSdk.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

using test::SetField;

TEST(InterstitialTriggerTest, ShowsOnEnableOrDisableAsSet) {
    struct Case {
        bool onEnable;
        bool onDisable;
        std::size_t afterEnable;
        std::size_t afterDisable;
    };
    for (const Case c : {Case{true, false, 1, 1}, Case{false, true, 0, 1}, Case{true, true, 1, 2}}) {
        // Declared before the world so that it is destroyed after it; the displayer in that world
        // holds a pointer to it.
        test::ScriptedProvider provider;
        World world;
        SetField(GameObject::Create("Ads").AddComponent<AdDisplayer>(), "_currentAdProvider", static_cast<AdProvider*>(&provider));
        SetField(provider, "_showBannerAtStart", false);
        // The displayer starts during this frame, and the trigger's requests need it started.
        world.Frame(0.25);

        auto& object = GameObject::Create("Menu");
        object.SetActive(false);
        auto& trigger = object.AddComponent<InterstitialTrigger>();
        SetField(trigger, "ShowOnEnable", c.onEnable);
        SetField(trigger, "ShowOnDisable", c.onDisable);
        object.SetActive(true);
        // The expected counts are running totals. With both flags set, enabling gives 1 and
        // disabling gives 2; with only ShowOnDisable they are 0 and then 1.
        EXPECT_EQ(provider.shown.size(), c.afterEnable);
        object.SetActive(false);
        ASSERT_EQ(provider.shown.size(), c.afterDisable);
        EXPECT_EQ(provider.shown.back(), std::make_pair(AdType::Interstitial, std::string("main_screen")));
    }
}

TEST(FakeAdScreenTest, HidesItsScreensWhenCreated) {
    World world;
    auto& root = GameObject::Create("Fake");
    // Keeps the component from reacting before its three panels are assigned.
    root.SetActive(false);
    auto& screen = root.AddComponent<FakeAdScreen>();
    GameObject* panels[] = {&GameObject::Create("I", &root.transform()), &GameObject::Create("R", &root.transform()),
                            &GameObject::Create("B", &root.transform())};
    SetField(screen, "_fakeInterstitialScreen", Ref<GameObject>(panels[0]));
    SetField(screen, "_fakeRewardedScreen", Ref<GameObject>(panels[1]));
    SetField(screen, "_fakeBannerScreen", Ref<GameObject>(panels[2]));
    root.SetActive(true);
    for (GameObject* panel : panels) EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
}

TEST(SocialSdkInitTest, StartsTheSocialSdk) {
    World world;
    GameObject::Create("Social").AddComponent<SocialSdkInit>();
    EXPECT_TRUE(SocialSdk::IsInitialized());
}

}  // namespace
}  // namespace petri
