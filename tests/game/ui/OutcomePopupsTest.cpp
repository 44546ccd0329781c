/*
 * Exercises the win, lose, revive and pause popups against small inline templates, with no shipped
 * content involved. The fixture loads the templates into a fresh world, shares one GameData with
 * the popups through LocalStorage and records the state changes that the popups cause. A test
 * instantiates an inactive popup, shows it, then invokes its button events or callbacks and
 * advances the world by hand. Results are read back from labels, active flags, the shared record
 * and the time scale. That scale and the controller are global, so both are put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineKinds.h"
#include "engine/assets/Content.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/ui/LevelUiKinds.h"
#include "game/ui/LosePopup.h"
#include "game/ui/MultiplierArrow.h"
#include "game/ui/PausePopup.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/RewardMultiplier.h"
#include "game/ui/WinPopup.h"
#include "tests/game/train/FieldSetter.h"

namespace petri {
namespace {

// Pairs of path and JSON text. Component fields refer to objects by their path from the template's
// root, even on nested components: the multiplier names its own arrow "Multiplier/Arrow", not
// "Arrow". "FlyingCoin" is not a child of Win but the name of a separate template. The arrow's two
// ranges leave a gap between -30 and 30 degrees, which the arrow test relies on, and its starting
// rotation of 80 lies inside the first range.
const char* kFiles[][2] = {
    {"templates/FlyingCoin.json", R"({"name": "FlyingCoin", "transform": {"kind": "RectTransform"},
      "components": [{"kind": "Image"}]})"},
    {"templates/Win.json", R"({"name": "Win", "active": false, "transform": {"kind": "RectTransform"},
      "components": [{"kind": "WinPopup", "fields": {"_homeBtn": "Home", "_nextBtn": "Next",
        "_moneyEarnedText": "Money", "_levelText": "Level", "_rewardMultiplier": "Multiplier"}}],
      "children": [
        {"name": "Home", "components": [{"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Next", "components": [{"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Money", "components": [{"kind": "Text"}]},
        {"name": "Level", "components": [{"kind": "Text"}]},
        {"name": "Multiplier", "transform": {"kind": "RectTransform"},
         "components": [{"kind": "RewardMultiplier", "fields": {"_multiplierArrow": "Multiplier/Arrow",
           "_rewardText": "Multiplier/Claim/Reward", "_rewardAnimationTarget": "Home", "_button": "Multiplier/Claim",
           "_coinImage": "FlyingCoin"}}],
         "children": [
           {"name": "Arrow", "transform": {"kind": "RectTransform"}, "rotation": [0, 0, 80],
            "components": [{"kind": "MultiplierArrow", "fields": {"_rewardMultiplier": "Multiplier",
              "_arrowTurnDuration": 1.0, "_arrowSettings": [
                {"angleRange": [30, 90], "multiplier": 3}, {"angleRange": [-90, -30], "multiplier": 5}]}}]},
           {"name": "Claim", "components": [{"kind": "Image"}, {"kind": "Button"}],
            "children": [{"name": "Reward", "components": [{"kind": "Text"}]}]}]}]})"},
    {"templates/Lose.json", R"({"name": "Lose", "active": false, "transform": {"kind": "RectTransform"},
      "components": [{"kind": "LosePopup", "fields": {"_homeBtn": "Home", "_restartBtn": "Restart",
        "_moneyEarnedText": "Money", "_levelText": "Level", "_completedWaveText": "Waves"}}],
      "children": [
        {"name": "Home", "components": [{"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Restart", "components": [{"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Money", "components": [{"kind": "Text"}]},
        {"name": "Level", "components": [{"kind": "Text"}]},
        {"name": "Waves", "components": [{"kind": "Text"}]}]})"},
    {"templates/Revive.json", R"({"name": "Revive", "active": false, "transform": {"kind": "RectTransform"},
      "components": [{"kind": "RevivePopup", "fields": {"_reviveProgress": "Ring", "_adButton": "Watch",
        "_backButton": "Back", "_reviveCounter": "Counter", "_backButtonText": "Back/Label",
        "_reviveTime": 3, "_backButtonShowTime": 2, "_backButtonFadeInTime": 0.5}}],
      "children": [
        {"name": "Ring", "components": [{"kind": "Image", "fields": {"type": "Filled", "fillMethod": "Radial360"}}]},
        {"name": "Watch", "components": [{"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Back", "components": [{"kind": "Image"}, {"kind": "Button"}],
         "children": [{"name": "Label", "components": [{"kind": "Text"}]}]},
        {"name": "Counter", "components": [{"kind": "Text"}]}]})"},
    {"templates/Pause.json", R"({"name": "Pause", "active": false, "transform": {"kind": "RectTransform"},
      "components": [{"kind": "PausePopup", "fields": {"_hapticToggle": "Haptic", "_menuButton": "Menu",
        "_resumeButton": "Resume"}}],
      "children": [
        {"name": "Haptic", "components": [{"kind": "Image"}, {"kind": "Toggle"}]},
        {"name": "Menu", "components": [{"kind": "Image"}, {"kind": "Button"}]},
        {"name": "Resume", "components": [{"kind": "Image"}, {"kind": "Button"}]}]})"},
};

class OutcomePopupsTest : public ::testing::Test {
protected:
    // Kinds are registered before the templates are loaded, because the JSON names them. The
    // singletons are reset before the record is installed, so nothing from an earlier test remains
    // in them.
    void SetUp() override {
        RegisterEngineKinds();
        RegisterLevelUiKinds();
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        // The popups and the test share this one object: a test can set LevelNum before Show and
        // read money or settings back afterwards.
        LocalStorage::SetGameData(data);
        std::vector<ContentFile> files;
        for (const auto& file : kFiles) files.push_back({file[0], file[1]});
        const LoadResult result = content.LoadFiles(files);
        ASSERT_TRUE(result.Ok()) << result.ToString();
        // The scenes have empty builders. They exist so that a popup leaving the level has
        // somewhere to go, and the test can tell the destination by its name.
        for (int scene : {0, 1, 2}) world.RegisterScene(scene, "scene" + std::to_string(scene), [] {});
        // The listener captures the fixture, so it must not be called once the test is over.
        StateController::Instance().OnGameStateChanged.Add([this](GameState s) { states.push_back(s); });
    }
    // Runs even when an assertion ended the test early, so a pause left at time scale 0 cannot
    // freeze the tests that follow.
    void TearDown() override {
        Time::SetTimeScale(1);
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }
    // The name must be a loaded template with a T on its root object. Each call builds a separate
    // object, and the popup templates start inactive, so the caller has to show or activate the
    // result.
    template <class T>
    T& Make(const char* name) {
        return *content.FindTemplate(name).Instantiate().GetComponent<T>();
    }
    // The path starts at the component passed in, which need not be a popup: the arrow test looks
    // up "Arrow" from the multiplier. Both the object and the component must exist.
    template <class T>
    static T& Part(Component& popup, const char* path) {
        return *popup.transform().Find(path)->gameObject().GetComponent<T>();
    }
    // Raises the button's event directly, without pointer input or hit testing, so no layout is
    // needed first.
    static void Click(Component& popup, const char* path) { Part<Button>(popup, path).onClick.Invoke(); }

    // Declared first because the content reference below is taken from it during construction, and
    // members are destroyed in reverse order.
    World world;
    Content& content = world.Service<Content>();
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    std::vector<GameState> states;
};

// Comparing the whole list of states checks that Show announces LevelEnd exactly once and nothing
// else.
TEST_F(OutcomePopupsTest, ShowingAnOutcomeEndsTheLevelWithItsLabels) {
    data->LevelNum = 4;
    data->CurrentWave = 2;
    LocalStorage::SetLocalMoney(75);
    auto& win = Make<WinPopup>("Win");
    win.Show();
    EXPECT_TRUE(win.gameObject().ActiveSelf());
    EXPECT_EQ(Part<Text>(win, "Level").text(), "LEVEL 4");
    EXPECT_EQ(Part<Text>(win, "Money").text(), "75");
    EXPECT_EQ(states, std::vector<GameState>{GameState::LevelEnd});

    // Leaves only the lose popup's announcements in the list. The win popup has already moved the
    // controller to LevelEnd, so the last check also needs listeners to be told when the same
    // state is set again.
    states.clear();
    auto& lose = Make<LosePopup>("Lose");
    // The wave label joins the CurrentWave set above with the count passed here, giving "2/5".
    lose.Show(5);
    EXPECT_TRUE(lose.gameObject().ActiveSelf());
    EXPECT_EQ(Part<Text>(lose, "Level").text(), "LEVEL 5");
    EXPECT_EQ(Part<Text>(lose, "Waves").text(), "2/5");
    EXPECT_EQ(states, std::vector<GameState>{GameState::LevelEnd});
}

// Tests both sides of the limit: 499 keeps the multiplier hidden and 500 already shows it. Each
// amount gets a new popup, so the first result cannot carry over to the second.
TEST_F(OutcomePopupsTest, TheMultiplierShowsFromItsThreshold) {
    for (const auto& [earned, shown] : {std::pair{499, false}, std::pair{500, true}}) {
        LocalStorage::SetLocalMoney(earned);
        auto& win = Make<WinPopup>("Win");
        win.Show();
        EXPECT_EQ(Part<RewardMultiplier>(win, "Multiplier").gameObject().ActiveSelf(), shown) << earned;
    }
}

// The claim adds only the difference to the balance: 120 * 3 = 360 is the new level reward, and
// 360 - 120 = 240 turns 1000 into 1240. With 120 earned, the multiplier is below its threshold of
// 500, so the test drives it directly instead of clicking it.
TEST_F(OutcomePopupsTest, ThreeTimes120PaysTwoHundredFortyMoreAndFliesThreeCoins) {
    data->SetMoney(1000);
    LocalStorage::SetLocalMoney(120);
    auto& win = Make<WinPopup>("Win");
    win.Show();
    auto& multiplier = Part<RewardMultiplier>(win, "Multiplier");
    multiplier.SetMultiplier(3);
    EXPECT_EQ(Part<Text>(win, "Multiplier/Claim/Reward").text(), "360 <sprite=0>");
    // The test never assigns this callback, so the popup must have wired it by now. Calling it
    // while empty would break the test in a less readable way than this assertion.
    ASSERT_TRUE(win.onIncreaseReward);
    win.onIncreaseReward();
    EXPECT_EQ(data->Money(), 1240);
    EXPECT_EQ(LocalStorage::LocalMoney(), 360);
    EXPECT_EQ(Part<Text>(win, "Money").text(), "360");
    // ActiveSelf reads the button's own flag, so a hidden parent would not satisfy this check.
    EXPECT_FALSE(Part<Button>(win, "Multiplier/Claim").gameObject().ActiveSelf());
    // The coins are direct children of the multiplier. Each name comparison adds 0 or 1 to the
    // count.
    int flying = 0;
    for (Transform* child : multiplier.transform().Children()) flying += child->gameObject().Name() == "FlyingCoin";
    EXPECT_EQ(flying, 3);
    // Long enough for the coins to finish their flight and be removed from the hierarchy.
    world.RunFor(1.6);
    flying = 0;
    for (Transform* child : multiplier.transform().Children()) flying += child->gameObject().Name() == "FlyingCoin";
    EXPECT_EQ(flying, 0);
}

// The 600 earned is above the threshold, so the multiplier is shown and its arrow gets updates.
TEST_F(OutcomePopupsTest, TheArrowPicksTheRangeItPointsAtAndKeepsTheLastOutsideThem) {
    LocalStorage::SetLocalMoney(600);
    auto& win = Make<WinPopup>("Win");
    win.Show();
    auto& multiplier = Part<RewardMultiplier>(win, "Multiplier");
    auto& arrow = Part<MultiplierArrow>(multiplier, "Arrow");
    world.RunFrames(1);
    EXPECT_EQ(multiplier.multiplier(), 3);  // 80 degrees
    // Stops the swing, which would otherwise move the arrow away from the angles set by hand. The
    // arrow still evaluates its ranges while stopped: 0 degrees lies in neither range and keeps
    // the 3, while -45 lies in [-90, -30] and gives 5.
    arrow.ToggleMove();
    arrow.transform().SetLocalEulerAngles({0, 0, 0});
    world.RunFrames(2);
    EXPECT_EQ(multiplier.multiplier(), 3);
    arrow.transform().SetLocalEulerAngles({0, 0, -45});
    world.RunFrames(1);
    EXPECT_EQ(multiplier.multiplier(), 5);
}

// Covers both halves of a claim. The click asks for the ad once and stops the arrow, and
// ResetMultiplier, the path for a failed ad, sets it moving again.
TEST_F(OutcomePopupsTest, ClaimingAsksForTheAdAndAFailureSwingsTheArrowAgain) {
    LocalStorage::SetLocalMoney(600);
    auto& win = Make<WinPopup>("Win");
    int asked = 0;
    win.onShowRewardAd.Add([&asked] { ++asked; });
    win.Show();
    auto& arrow = Part<MultiplierArrow>(win, "Multiplier/Arrow");
    world.RunFrames(1);
    Click(win, "Multiplier/Claim");
    EXPECT_EQ(asked, 1);
    // Must be read after the click, since the arrow was swinging until then.
    const float stopped = arrow.transform().LocalEulerAngles().z;
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(arrow.transform().LocalEulerAngles().z, stopped);
    win.ResetMultiplier();
    world.RunFrames(10);
    EXPECT_NE(arrow.transform().LocalEulerAngles().z, stopped);
}

TEST_F(OutcomePopupsTest, ATutorialWinGoesOnWithoutAnInterstitial) {
    auto& win = Make<WinPopup>("Win");
    // Writes the field by name, before Show and the click, so that both run as in the tutorial.
    test::SetField(win, "_isTutorial", true);
    int interstitials = 0;
    // Counts requests without calling the continuation. A popup that waited for an interstitial
    // would therefore never reach scene1, and the scene check would fail as well.
    win.onShowInterstitial.Add([&interstitials](const std::string&, const OutcomePopup::Continuation&) { ++interstitials; });
    win.Show();
    Click(win, "Next");
    EXPECT_EQ(interstitials, 0);
    EXPECT_EQ(world.ActiveScene().Name(), "scene1");
}

// The template allows 3 seconds. 45 steps of 0.02 s leave 2.1, so the counter shows the ceiling,
// 3, and the ring 2.1 / 3 = 0.7. Ten more steps leave 1.9, and the counter shows 2. The back
// button's show time of 2 is measured in time left, not time passed: it appears only 1.1 s after
// Show. Sampling at 2.1 and 1.9 keeps float rounding away from the boundary.
TEST_F(OutcomePopupsTest, TheReviveCounterShowsTheCeilingAndRunsOutOnce) {
    auto& revive = Make<RevivePopup>("Revive");
    int skipped = 0;
    revive.onSkipRevive.Add([&skipped] { ++skipped; });
    revive.Show();
    EXPECT_EQ(Part<Text>(revive, "Counter").text(), "3");
    EXPECT_FALSE(Part<Button>(revive, "Back").gameObject().ActiveSelf());
    for (int step = 0; step < 45; ++step) world.Frame(Time::kFixedDeltaTime);  // 2.1 s left
    EXPECT_EQ(Part<Text>(revive, "Counter").text(), "3");
    EXPECT_NEAR(Part<Image>(revive, "Ring").FillAmount(), 0.7f, 1e-3f);
    EXPECT_FALSE(Part<Button>(revive, "Back").gameObject().ActiveSelf());
    for (int step = 0; step < 10; ++step) world.Frame(Time::kFixedDeltaTime);  // 1.9 s left
    EXPECT_EQ(Part<Text>(revive, "Counter").text(), "2");
    EXPECT_TRUE(Part<Button>(revive, "Back").gameObject().ActiveSelf());
    EXPECT_EQ(skipped, 0);
    // Runs well past the remaining 1.9 s, so a countdown that kept firing at zero would be counted
    // more than once.
    world.RunFor(3);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(Part<Text>(revive, "Counter").text(), "0");
}

// The click comes with 2.5 s left and the world then runs for 4, so a countdown still running
// would have reported a skip.
TEST_F(OutcomePopupsTest, AcceptingTheReviveStopsTheCountdown) {
    auto& revive = Make<RevivePopup>("Revive");
    int accepted = 0;
    int skipped = 0;
    revive.onShowAd.Add([&accepted] { ++accepted; });
    revive.onSkipRevive.Add([&skipped] { ++skipped; });
    revive.Show();
    world.RunFor(0.5);
    Click(revive, "Watch");
    world.RunFor(4);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(skipped, 0);
}

TEST_F(OutcomePopupsTest, PauseStopsTimeAndHoldsTheHapticsSwitch) {
    auto& pause = Make<PausePopup>("Pause");
    // This popup is opened by activating its object, with no Show call. Activation alone has to
    // stop time and bring the toggle in line with the settings.
    pause.gameObject().SetActive(true);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    auto& toggle = Part<Toggle>(pause, "Haptic");
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);
    EXPECT_FALSE(data->Settings().Haptic);
    Click(pause, "Resume");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Resume must detach the toggle's listener. Turning the toggle on now changes only the widget,
    // and the stored setting keeps the false written above.
    toggle.SetIsOn(true);
    EXPECT_FALSE(data->Settings().Haptic);  // no longer listened to
}

}  // namespace
}  // namespace petri
