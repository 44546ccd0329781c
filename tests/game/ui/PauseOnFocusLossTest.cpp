/*
 * Checks in the shipped level scene when the pause popup opens by itself. The scene starts in the
 * shop, where losing focus must change nothing. Taking an upgrade starts the wave, and from then
 * on losing focus or pressing Escape opens the popup and stops time. The helpers run a frame after
 * each input, so a test can check the result at once.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/PausePopup.h"
#include "tests/game/level/ShippedSceneTest.h"

namespace petri {
namespace {

constexpr int kLevelScene = 1;

// The shipped level scene, opened on its first shop.
class PauseOnFocusLossTest : public test::ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        StandIn(0);
        StartScene(kLevelScene, [](GameData& record) { record.LevelNum = 3; });
    }

    // The search includes inactive objects, because the popup is inactive until it opens.
    GameObject& Popup() const { return world.FindObjectOfType<PausePopup>(true)->gameObject(); }
    // Takes the first upgrade offered, which closes the shop and starts the wave. A failed ASSERT
    // here returns from this helper only, not from the calling test.
    void StartTheWave() {
        world.RunFor(0.5);
        auto* offer = world.FindObjectOfType<LevelUpPopup>()->gameObject().GetComponentInChildren<LvlUpUIButton>();
        ASSERT_NE(offer, nullptr);
        offer->Button->onClick.Invoke();
        world.Frame(kFrame);
        ASSERT_EQ(Current(), GameState::Game);
    }
    void LoseFocus() {
        world.applicationPause.Invoke(true);
        world.Frame(kFrame);
    }
    // Releases the key in a frame of its own, so that a second call counts as a new press. Frames
    // still handle input at time scale 0, which lets that press close the popup.
    void PressEscape() {
        Input::InjectKeyDown(Key::Escape);
        world.Frame(kFrame);
        Input::InjectKeyUp(Key::Escape);
        world.Frame(kFrame);
    }
};

TEST_F(PauseOnFocusLossTest, LosingFocusDuringAWaveOpensThePausePopup) {
    StartTheWave();
    LoseFocus();
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    world.applicationPause.Invoke(false);
    world.Frame(kFrame);
    EXPECT_TRUE(Popup().ActiveSelf()) << "the player resumes, not the focus";
}

TEST_F(PauseOnFocusLossTest, LosingFocusInTheShopLeavesItOpenWithoutPausing) {
    ASSERT_TRUE(world.FindObjectOfType<LevelUpPopup>());
    LoseFocus();
    EXPECT_FALSE(Popup().ActiveSelf());
    EXPECT_TRUE(world.FindObjectOfType<LevelUpPopup>());
}

TEST_F(PauseOnFocusLossTest, EscapeOpensAndClosesThePausePopup) {
    StartTheWave();
    PressEscape();
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    PressEscape();
    EXPECT_FALSE(Popup().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace petri
