/*
 * Runs the shipped tutorial scene and checks a first start, a resumed one, a full win and the shop
 * after wave one. SetUp starts the facade first; StartTutorial then loads the scene, with an
 * optional callback that fills in the player record. From there a test drives the scene through
 * the introduction's button, the tutorial controller or the game state. Results are read back from
 * the record, the scene's objects and the ads the provider was asked to show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/assets/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/GameContent.h"
#include "game/ads/AdDisplayer.h"
#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/LevelManager.h"
#include "game/level/TutorialIntro.h"
#include "game/level/TutorialSceneController.h"
#include "game/train/TrainController.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/WavesPanel.h"
#include "game/ui/WinPopup.h"
#include "tests/game/level/ShippedSceneTest.h"

namespace petri {
namespace {

constexpr int kTutorialScene = 2;

// The shipped tutorial scene over a started facade whose banners the test can see.
class TutorialSceneTest : public test::ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        StandIn(0);
        StandIn(1);
        StartFacade();
    }

    // An ASSERT that fails in here leaves this helper and not the calling test, which carries on
    // with its next line.
    void StartTutorial(const std::function<void(GameData&)>& prepare = {}) {
        StartScene(kTutorialScene, prepare);
        ASSERT_NE(Tutorial(), nullptr);
    }

    // The cast gives null both when no controller exists and when the running one is of another
    // type, so the check in StartTutorial covers both.
    TutorialSceneController* Tutorial() const { return dynamic_cast<TutorialSceneController*>(SceneController::Instance()); }
    TutorialIntro* Intro() const { return world.FindObjectOfType<TutorialIntro>(true); }
    // Searches with inactive objects included, because the panel stays hidden until the
    // introduction is over; the scene must contain one, as the result is dereferenced.
    WavesPanel& Waves() const { return *world.FindObjectOfType<WavesPanel>(true); }
    int BannersShown() const {
        return static_cast<int>(std::count_if(provider.shown.begin(), provider.shown.end(),
                                              [](const auto& shown) { return shown.first == AdType::Banner; }));
    }
};

TEST_F(TutorialSceneTest, AFirstStartStoresTheTutorialTrainAndWaitsForTheIntroduction) {
    StartTutorial();
    EXPECT_TRUE(Record().IsTutorialStarted);
    // Types and levels are parallel lists: entry 0 of both describes the same wagon.
    EXPECT_EQ(Record().WagonTypes, (std::vector<WagonType>{WagonType::Turret}));
    EXPECT_EQ(Record().WagonLevels, (std::vector<int>{1}));
    // Two seconds of play must change nothing, which shows that the wave waits for the button and
    // not for a timer.
    world.RunFor(2);
    EXPECT_EQ(Current(), GameState::None);
    EXPECT_FALSE(Waves().gameObject().ActiveSelf());

    // The introduction's pages end in the first wave and reveal the interface.
    ASSERT_NE(Intro(), nullptr);
    auto* next = Intro()->gameObject().GetComponentInChildren<Button>();
    ASSERT_NE(next, nullptr);
    // Ten presses is a ceiling that keeps the test from looping forever if the introduction never
    // closes.
    for (int page = 0; page < 10 && Intro()->gameObject().ActiveSelf(); ++page) next->onClick.Invoke();
    EXPECT_FALSE(Intro()->gameObject().ActiveSelf());
    EXPECT_EQ(Current(), GameState::Game);
    EXPECT_TRUE(Waves().gameObject().ActiveSelf());
    // The locomotive counts as a car, so the one stored turret gives a size of 2.
    EXPECT_EQ(Tutorial()->TrainController()->Wagons().size(), 2u);
}

TEST_F(TutorialSceneTest, TheTutorialsWagonJoinsBehindTheLocomotive) {
    StartTutorial();
    ASSERT_NE(Intro(), nullptr);
    auto* next = Intro()->gameObject().GetComponentInChildren<Button>();
    ASSERT_NE(next, nullptr);
    for (int page = 0; page < 10 && Intro()->gameObject().ActiveSelf(); ++page) next->onClick.Invoke();
    ASSERT_EQ(Current(), GameState::Game);
    const auto& cars = Tutorial()->TrainController()->Wagons();
    ASSERT_EQ(cars.size(), 2u);
    const Transform& head = cars[0]->transform();
    // Projects the wagon's offset onto the locomotive's forward direction: an offset of two units
    // straight back gives -2 and passes, while one purely to the side gives 0 and fails.
    EXPECT_LT(Vec3::Dot(cars[1]->transform().Position() - head.Position(), head.Forward()), -1.0f);
}

TEST_F(TutorialSceneTest, AResumedTutorialStartsItsWaveItselfAndIgnoresTheIntroduction) {
    StartTutorial([](GameData& record) {
        record.IsTutorialStarted = true;
        record.CurrentWave = 1;
        record.WagonTypes = {WagonType::Turret, WagonType::Shotgun};
        record.WagonLevels = {1, 1};
        record.IsWagonChosen = true;
    });
    EXPECT_EQ(Current(), GameState::Game);
    EXPECT_EQ(Tutorial()->LevelManager()->WaveNum(), 1);
    EXPECT_FALSE(Intro()->gameObject().ActiveSelf());

    // Holds the car count from before the extra call, which must not add a wagon to a wave already
    // running.
    const std::size_t changes = Tutorial()->TrainController()->Wagons().size();
    Tutorial()->StartTutorialWave();
    EXPECT_EQ(Tutorial()->TrainController()->Wagons().size(), changes);
    EXPECT_EQ(Current(), GameState::Game);
}

TEST_F(TutorialSceneTest, WinningTheTutorialOpensTheFirstLevelWithoutEverShowingABanner) {
    StartTutorial([](GameData& record) { record.SetMoney(1000); });
    Tutorial()->ShowInterface();
    Tutorial()->StartTutorialWave();
    const int waves = static_cast<int>(Tutorial()->LevelManager()->DataWaves().size());
    for (int wave = 0; wave < waves; ++wave) {
        ASSERT_EQ(Current(), GameState::Game);
        Tutorial()->LevelManager()->KillWave();
        world.RunFor(3);
        // Skipped after the last wave, so that the win is left to end the level: with three waves
        // it runs after the first and second.
        if (wave + 1 < waves) StateController::Instance().SetState(GameState::StartWave);
    }
    EXPECT_EQ(Record().LevelNum, 1);
    EXPECT_EQ(Tutorial()->CurrentState(), GameState::LevelEnd);
    EXPECT_TRUE(world.FindObjectOfType<WinPopup>() != nullptr);
    EXPECT_EQ(BannersShown(), 0);
}

// The first wave leaves a new player with a coin or two: the shop after it must still give a wagon.
TEST_F(TutorialSceneTest, TheShopAfterTheFirstWaveOffersItsWagonsWithTheCoinsOfThatWave) {
    StartTutorial([](GameData& record) {
        record.IsTutorialStarted = true;
        record.CurrentWave = 1;
        record.SetMoney(1);
    });
    world.RunFor(0.5);
    // Inactive objects are not asked for here, so a shop that exists but is closed fails the next
    // check.
    auto* shop = world.FindObjectOfType<LevelUpPopup>();
    ASSERT_NE(shop, nullptr);
    auto* offer = shop->gameObject().GetComponentInChildren<LvlUpUIButton>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->Button->IsInteractable());
    EXPECT_EQ(offer->Cost->text(), "FREE");
}

}  // namespace
}  // namespace petri
