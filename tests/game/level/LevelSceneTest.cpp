/*
 * Plays the shipped level scene through whole runs: shop, waves, unlocks, win, death, revival and
 * leaving. A test prepares the saved record, starts the scene, and then acts through the same
 * events the buttons raise while simulated time passes. Results are read from three places: the
 * recorded state changes, the saved record, and the analytics lines written to the test folder.
 * The helpers build on each other and expect a certain state: an offer can be taken only while the
 * shop is open, and a wave can be won only while the state is Game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdManager.h"
#include "game/core/LevelDatabase.h"
#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/data/SaveFormat.h"
#include "game/data/Storage.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/level/SceneController.h"
#include "game/menu/UnlockPopup.h"
#include "game/pickups/CoinHolder.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/FloatingText.h"
#include "game/ui/HealthBar.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/RewardMultiplier.h"
#include "game/ui/TextPoolManager.h"
#include "game/ui/WavesPanel.h"
#include "game/ui/WinPopup.h"
#include "tests/game/level/ShippedSceneTest.h"
#include "tests/game/modules/FieldGetter.h"

namespace petri {
namespace {

using test::SetField;

constexpr int kMenuScene = 0;
constexpr int kLevelScene = 1;
using Json = nlohmann::ordered_json;

// The shipped level scene; leaving it for the menu can be seen.
class LevelSceneTest : public test::ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        StandIn(kMenuScene);
        StateController::Instance().OnGameStateChanged.Add([this](GameState state) { states.push_back(state); });
    }

    void StartLevel(const std::function<void(GameData&)>& prepare = {}) { StartScene(kLevelScene, prepare); }
    // Changes the AdManager found in the world, so one has to exist already; the tests call this
    // after StartLevel.
    void AlwaysReward() { SetField(*world.FindObjectOfType<AdManager>(), "_alwaysReward", true); }

    SceneController& Level() const { return *SceneController::Instance(); }
    // The search includes inactive objects, because the popup has to be reachable while it is
    // hidden.
    LevelUpPopup& Shop() const { return *world.FindObjectOfType<LevelUpPopup>(true); }
    RevivePopup& RevivePopupOf() const { return *world.FindObjectOfType<RevivePopup>(true); }
    Locomotive& Head() const { return *Level().TrainController()->GetLocomotive(); }
    int WaveCount() const { return static_cast<int>(Level().LevelManager()->DataWaves().size()); }
    // Reads the wave count from the level's template, so it can be used to prepare a record before
    // the scene is started.
    static int WaveCountOf(int level) {
        const auto* levels = Content::Instance().Find<LevelDatabase>("Levels");
        const Template& level0 = levels->levels[static_cast<std::size_t>(level)];
        return static_cast<int>(level0.Root().GetComponent<LevelManager>()->DataWaves().size());
    }

    void Run(double seconds) { world.RunFor(seconds); }
    // Takes the shop's first offer once its scale-in has ended.
    void TakeFirstOffer() {
        Run(0.5);
        // A failing ASSERT here leaves only this helper. The calling test carries on and reports
        // its own failures as well.
        ASSERT_TRUE(Shop().gameObject().ActiveInHierarchy());
        auto* slot = Shop().gameObject().GetComponentInChildren<LvlUpUIButton>();
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->Button->IsInteractable());
        slot->Button->onClick.Invoke();
    }
    // Ends the running wave at once and waits for the wave caption to move the game on.
    void WinWave() {
        ASSERT_EQ(Current(), GameState::Game);
        // The three seconds cover the wait for the caption. Afterwards the shop is open again or,
        // after the last wave, the level's ending has begun.
        Level().LevelManager()->KillWave();
        Run(3);
    }
    void KillLocomotive() {
        Run(1.5);  // the untouchable second after a wave start
        // The damage is far above the locomotive's health, so one hit is enough. The frame after
        // it lets the game react to the death.
        Head().TakeDamage(1e6f);
        world.Frame(kFrame);
    }

    // Reads the whole log on each call. The log keeps growing when a test starts the scene more
    // than once, so later checks look at the last entries or compare counts.
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> found;
        for (const Json& line : folder.AnalyticsLines())
            if (line["name"] == name) found.push_back(line["parameters"]);
        return found;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Json& line : folder.AnalyticsLines()) names.push_back(line["name"]);
        return names;
    }

    std::vector<GameState> states;
};

TEST_F(LevelSceneTest, AFreshLevelOpensTheShopAndAnOfferStartsTheFirstWave) {
    StartLevel();
    EXPECT_TRUE(Shop().gameObject().ActiveInHierarchy());
    EXPECT_EQ(Level().CurrentState(), GameState::None);
    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    // The record stores level 0 while the report counts from one.
    EXPECT_EQ(starts[0]["level_number"], 1);
    EXPECT_EQ(starts[0]["level_name"], "01_name");
    EXPECT_EQ(starts[0]["level_diff"], "easy");
    EXPECT_EQ(starts[0]["level_loop"], 1);

    const int money = Record().Money();
    TakeFirstOffer();
    EXPECT_EQ(Current(), GameState::Game);
    EXPECT_FALSE(Shop().gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Record().IsWagonChosen);
    // The first offer is free: the money is the same before and after taking it.
    EXPECT_EQ(Record().Money(), money);
    // The list of wagons includes the locomotive at index 0, so one chosen wagon makes two.
    EXPECT_EQ(Level().TrainController()->Wagons().size(), 2u);
    ASSERT_EQ(Events("stage_start").size(), 1u);
    EXPECT_EQ(Events("stage_start")[0]["stage_number"], 1);
}

TEST_F(LevelSceneTest, ACollectedCoinsMessageRisesAsAFloatingText) {
    StartLevel();
    world.FindObjectOfType<CoinHolder>()->onShowText.Invoke("+3", Vec3{1, 0, 2});
    const auto& texts = world.FindObjectOfType<TextPoolManager>()->Texts();
    // The pool also holds texts that are not in use, so an entry counts only if it is active and
    // shows the expected message.
    const auto shown = std::find_if(texts.begin(), texts.end(), [](const Ref<FloatingText>& text) {
        return text && text->gameObject().ActiveSelf() && text->text->text() == "+3";
    });
    ASSERT_NE(shown, texts.end());
    EXPECT_EQ((*shown)->WorldPosition(), (Vec3{1, 0, 2}));
}

TEST_F(LevelSceneTest, AStoredTrainResumesItsWaveOnlyWhenTheWagonWasChosen) {
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "wagon chosen" : "wagon not chosen");
        // The controller is a singleton and would otherwise carry the Game state of the first pass
        // into the second.
        StateController::ResetForTests();
        StartLevel([chosen](GameData& record) {
            record.CurrentWave = 1;
            record.WagonTypes = {WagonType::Turret};
            record.WagonLevels = {1};
            record.IsWagonChosen = chosen;
        });
        EXPECT_EQ(Current() == GameState::Game, chosen);
        EXPECT_EQ(Shop().gameObject().ActiveInHierarchy(), !chosen);
        if (chosen) {
            EXPECT_EQ(Level().TrainController()->Wagons().size(), 2u);
            // The resumed wave's own start event comes before the level's.
            const auto names = EventNames();
            ASSERT_GE(names.size(), 2u);
            // Only the last two names are compared, since other events may have been logged before
            // them.
            EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
                      (std::vector<std::string>{"stage_start", "level_start"}));
        }
    }
}

TEST_F(LevelSceneTest, AStoredTrainStartsInItsOrderBehindTheLocomotive) {
    // Six different types leave no matching pair that could merge and shorten the train during the
    // test.
    const std::vector<WagonType> types = {WagonType::Shotgun, WagonType::Pusher, WagonType::Mace,
                                          WagonType::Healer,  WagonType::Bomber, WagonType::Turret};
    StartLevel([&types](GameData& record) {
        record.LevelNum = 3;
        record.CurrentWave = 1;
        record.WagonTypes = types;
        record.WagonLevels = {1, 2, 3, 1, 2, 3};
        record.IsWagonChosen = true;
    });
    ASSERT_EQ(Current(), GameState::Game);
    // At once, and while the train speeds up and drives on.
    for (const double seconds : {0.0, 0.5, 1.5}) {
        SCOPED_TRACE(testing::Message() << "after " << seconds << " s");
        Run(seconds);
        const auto& cars = Level().TrainController()->Wagons();
        ASSERT_EQ(cars.size(), types.size() + 1);
        const Transform& head = Head().transform();
        float previous = 0.0f;
        for (std::size_t i = 1; i < cars.size(); ++i) {
            EXPECT_EQ(cars[i]->WagonType(), types[i - 1]) << "car " << i;
            // The offset is projected onto the locomotive's forward direction, so a car behind it
            // has a negative value whichever way the train is heading. Each car has to be more
            // than one unit further back than the one before: with the first at -1.8, the second
            // has to be below -2.8.
            const float along = Vec3::Dot(cars[i]->transform().Position() - head.Position(), head.Forward());
            EXPECT_LT(along, previous - 1.0f) << "car " << i << " is not behind the one in front of it";
            previous = along;
        }
    }
}

TEST_F(LevelSceneTest, TheFirstOfferJoinsBehindTheLocomotive) {
    StartLevel();
    TakeFirstOffer();
    const auto& cars = Level().TrainController()->Wagons();
    ASSERT_EQ(cars.size(), 2u);
    const Transform& head = Head().transform();
    EXPECT_LT(Vec3::Dot(cars[1]->transform().Position() - head.Position(), head.Forward()), -1.0f);
}

// The bar whose anchor hangs under `car`, if any.
HealthBar* BarOf(const Wagon& car) {
    // Hidden bars are searched too. A bar follows an anchor object and not the car itself, so the
    // car is recognised as the anchor's parent.
    for (HealthBar* bar : World::Instance().FindObjectsOfType<HealthBar>(true))
        if (bar->ObjectToFollow() && bar->ObjectToFollow()->Parent() == &car.transform()) return bar;
    return nullptr;
}

// Where a car's bar belongs on the panel: the screen point one unit up the screen (+z) from the car.
Vec2 BarPlaceOf(const Wagon& car, const HealthBar& bar) {
    // Viewport coordinates run from 0 to 1, while the bar's position is measured from the middle
    // of the canvas. On a canvas of 1000 x 600, a viewport point of (0.75, 0.5) becomes (250, 0).
    const Vec3 v = Camera::Main()->WorldToViewportPoint(car.transform().Position() + Vec3(0, 0, 1));
    const Vec2 size = bar.transform().Parent()->gameObject().GetComponentInParent<Canvas>()->rectTransform()->Size();
    return {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
}

TEST_F(LevelSceneTest, AMergedWagonsBarFollowsItFromTheFirstFrameAndThePairsBarsGo) {
    StartLevel([](GameData& record) {
        record.CurrentWave = 1;
        record.WagonTypes = {WagonType::Turret, WagonType::Turret};
        record.WagonLevels = {1, 1};
        record.IsWagonChosen = true;
    });
    // This is a reference to the live list, so the loop below sees it shrink from three cars to
    // two when the pair merges.
    const auto& cars = Level().TrainController()->Wagons();
    ASSERT_EQ(cars.size(), 3u);
    // Ref turns false once its object is destroyed, which the last two expectations rely on. A
    // plain pointer would be left dangling.
    const Ref<HealthBar> pairBars[] = {BarOf(*cars[1]), BarOf(*cars[2])};
    ASSERT_TRUE(pairBars[0] && pairBars[1]);
    bool merged = false;
    for (int frame = 0; frame < 150; ++frame) {
        world.Frame(kFrame);
        // Noted before the bars are checked, so the merged car's bar is already measured in the
        // first frame in which the car is seen.
        if (cars.size() == 2 && cars[1]->WagonLevel() == 2) merged = true;
        for (std::size_t i = 1; i < cars.size(); ++i) {
            const HealthBar* bar = BarOf(*cars[i]);
            ASSERT_NE(bar, nullptr) << "frame " << frame;
            const Vec2 at = dynamic_cast<const RectTransform&>(bar->transform()).AnchoredPosition();
            const Vec2 place = BarPlaceOf(*cars[i], *bar);
            ASSERT_TRUE(Vec2::Approximately(at, place, 1.0f))
                << "frame " << frame << (merged ? " after" : " before") << " the merge: the bar of car " << i
                << " is at " << at.x << ", " << at.y << " instead of " << place.x << ", " << place.y;
        }
    }
    // Without a merge within the 150 frames, the loop would have checked only the original pair.
    ASSERT_TRUE(merged);
    EXPECT_FALSE(pairBars[0]) << "the merged pair's bars go with their cars";
    EXPECT_FALSE(pairBars[1]);
}

TEST_F(LevelSceneTest, AStaleWaveMovesOnToTheNextLevelAndReloads) {
    // Wave indexes count from zero, so a stored wave equal to the wave count lies one past the
    // last wave of level 0.
    const int waves = WaveCountOf(0);
    StartLevel([waves](GameData& record) {
        record.CurrentWave = waves;
        record.WagonTypes = {WagonType::Turret};
        record.WagonLevels = {2};
    });
    EXPECT_EQ(Record().CurrentWave, 0);
    EXPECT_TRUE(Record().WagonTypes.empty());
    EXPECT_TRUE(Record().WagonLevels.empty());
    EXPECT_EQ(Record().LevelNum, 1);
    // The discarded start-up already reports the raised level number.
    ASSERT_FALSE(Events("level_start").empty());
    EXPECT_EQ(Events("level_start")[0]["level_number"], 2);

    // The reload takes effect in the next frame and logs a second start, this time with the name
    // and difficulty of the next level.
    world.Frame(kFrame);
    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1]["level_name"], "02_name");
    EXPECT_EQ(starts[1]["level_diff"], "medium");
}

TEST_F(LevelSceneTest, WhileMovementIsHeldTheTrainAndTheGermsStandStill) {
    StartLevel();
    TakeFirstOffer();
    Run(4);  // the first germs are out
    const auto& enemies = Level().PoolManager()->LivingEnemies();
    // Guards the calls to front() below, which need at least one living enemy.
    ASSERT_FALSE(enemies.empty());
    Level().ChangeGameplayTimescale(false);
    const Vec3 head = Head().transform().Position();
    const Vec3 germ = enemies.front()->transform().Position();
    Run(1);
    // Holding the movement is not a state of its own: the game stays in Game while positions are
    // frozen.
    EXPECT_EQ(Current(), GameState::Game);
    EXPECT_EQ(Head().transform().Position(), head);
    EXPECT_EQ(enemies.front()->transform().Position(), germ);

    Level().ChangeGameplayTimescale(true);
    Run(0.5);
    EXPECT_NE(Head().transform().Position(), head);
}

TEST_F(LevelSceneTest, AfterTheLevelEndsTheMirrorStaysAndNothingMoves) {
    StartLevel();
    TakeFirstOffer();
    StateController::Instance().SetState(GameState::LevelEnd);
    // The controller accepts Game again, but the level keeps its own copy of the state, and that
    // copy does not leave LevelEnd. Movement follows the level's copy, so the locomotive stays
    // where it is.
    StateController::Instance().SetState(GameState::Game);
    EXPECT_EQ(Level().CurrentState(), GameState::LevelEnd);
    const Vec3 head = Head().transform().Position();
    Run(1);
    EXPECT_EQ(Head().transform().Position(), head);
}

TEST_F(LevelSceneTest, LeavingDuringAWaveReportsALeaveAndLeavingAfterTheEndDoesNot) {
    StartLevel();
    TakeFirstOffer();
    world.LoadScene(kMenuScene);
    // The scene change is carried out during this frame, and the leave events are logged with it.
    world.Frame(kFrame);
    ASSERT_EQ(Events("level_finish").size(), 1u);
    EXPECT_EQ(Events("level_finish")[0]["result"], "leave");
    ASSERT_EQ(Events("stage_finish").size(), 1u);
    EXPECT_EQ(Events("stage_finish")[0]["result"], "leave");

    StateController::ResetForTests();
    StartLevel();
    TakeFirstOffer();
    StateController::Instance().SetState(GameState::Lose);
    // Counted after the loss has been reported. The log still holds the events of the first run,
    // so only a change in the number shows an extra report.
    const std::size_t finishes = Events("level_finish").size();
    world.LoadScene(kMenuScene);
    world.Frame(kFrame);
    EXPECT_EQ(Events("level_finish").size(), finishes);
}

TEST_F(LevelSceneTest, WinningEveryWaveGoesThroughUnlockToWinAndStoresTheNextLevel) {
    // Enough money for the offers after the first one, so each shop visit can end with a purchase.
    StartLevel([](GameData& record) { record.SetMoney(1000); });
    const int waves = WaveCount();
    for (int wave = 0; wave < waves; ++wave) {
        SCOPED_TRACE(wave);
        TakeFirstOffer();
        if (wave + 1 == waves) {
            // A merge check still pending when the level ends must not store the train again.
            TrainController& train = *Level().TrainController();
            // The delay of 2 seconds is shorter than the 3 seconds WinWave runs, so the check
            // comes due after the last wave has been won and the record cleared. If it stored the
            // train then, WagonTypes below would not be empty.
            SetField(train, "_mergeDelay", 2.0f);
            train.StartRoutine(train.CheckMergability());
        }
        WinWave();
    }
    // No shop after the last wave: the level is over.
    EXPECT_FALSE(Shop().gameObject().ActiveInHierarchy());
    const auto unlock = std::find(states.begin(), states.end(), GameState::Unlock);
    ASSERT_NE(unlock, states.end());
    // Compares everything from Unlock to the end of the list, so an extra state in between or
    // afterwards fails as well. Level 0 has nothing to unlock and passes straight on to Win.
    EXPECT_EQ(std::vector<GameState>(unlock, states.end()),
              (std::vector<GameState>{GameState::Unlock, GameState::Win, GameState::LevelEnd}));
    EXPECT_EQ(Record().LevelNum, 1);
    EXPECT_EQ(Record().CurrentWave, 0);
    EXPECT_TRUE(Record().WagonTypes.empty());
    EXPECT_FALSE(Record().IsWagonChosen);
    // The save point ran after the level's own reaction to the win.
    EXPECT_EQ(Storage::Load<GameData>(SaveFormat::JSON)->LevelNum, 1);

    const auto stageStarts = Events("stage_start");
    const auto stageFinishes = Events("stage_finish");
    ASSERT_EQ(stageStarts.size(), static_cast<std::size_t>(waves));
    // Each wave reports one finish, and the end of the level adds one more.
    ASSERT_EQ(stageFinishes.size(), static_cast<std::size_t>(waves + 1));
    EXPECT_EQ(stageStarts[0]["stage_number"], 1);
    // The finish of the first wave is reported after the wave counter has moved on, which is why
    // it carries number 2 and the matching name.
    EXPECT_EQ(stageFinishes[0]["stage_number"], 2);
    EXPECT_EQ(stageFinishes[0]["stage_name"], "02_name");
    const auto names = EventNames();
    ASSERT_GE(names.size(), 3u);
    // The last wave's own finish comes first, then the level's result, then the extra stage finish
    // that goes with it.
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"stage_finish", "level_finish", "stage_finish"}));
    EXPECT_EQ(Events("level_finish").back()["result"], "win");
}

TEST_F(LevelSceneTest, ARichWinOffersTheMultiplierAndItsAdvertisementPaysIt) {
    StartFacade();
    StartLevel([](GameData& record) {
        record.LevelNum = 12;  // no unlock to present first
        record.SetMoney(100);
    });
    const int waves = WaveCount();
    for (int wave = 0; wave < waves; ++wave) {
        TakeFirstOffer();
        if (wave + 1 == waves) {
            // The coins of a good win, exactly at the shipped threshold.
            auto* multiplier = world.FindObjectOfType<RewardMultiplier>(true);
            ASSERT_NE(multiplier, nullptr);
            const int threshold = test::GetField<int>(*multiplier, "_minRewardForActivation");
            // Set after the last offer was paid for, so no purchase can push the amount below the
            // threshold. The record gets the same sum, as it would had the coins been earned in
            // play.
            LocalStorage::SetLocalMoney(threshold);
            Record().SetMoney(Record().Money() + threshold);
        }
        WinWave();
    }
    auto* win = world.FindObjectOfType<WinPopup>();
    ASSERT_NE(win, nullptr);
    // This search skips inactive objects, so a non-null result means that the multiplier is on
    // screen.
    auto* multiplier = world.FindObjectOfType<RewardMultiplier>();
    ASSERT_NE(multiplier, nullptr) << "the multiplier is offered";
    // Both amounts are taken before the claim, because the reward changes them.
    const int earned = LocalStorage::LocalMoney();
    const int before = Record().Money();
    ASSERT_NE(multiplier->ClaimButton(), nullptr);
    multiplier->ClaimButton()->onClick.Invoke();
    const int factor = multiplier->multiplier();
    test::RunRealSeconds(world, 2);
    ASSERT_FALSE(provider.shown.empty());
    EXPECT_EQ(provider.shown.back(), std::make_pair(AdType::Rewarded, std::string("win_multiplier_reward")));
    // The last argument reports the advertisement as watched to the end, and the payment depends
    // on it.
    provider.Close(AdType::Rewarded, "win_multiplier_reward", true);
    test::RunRealSeconds(world, 1);
    EXPECT_GE(factor, 2);
    // The record already holds the earned coins once, so only the rest is added. With 50 earned
    // and a factor of 3, the record grows by 100 and the level's own count becomes 150.
    EXPECT_EQ(Record().Money(), before + earned * (factor - 1));
    EXPECT_EQ(LocalStorage::LocalMoney(), earned * factor);
}

TEST_F(LevelSceneTest, AnUnlockOfTheWonLevelIsPresentedBeforeTheWin) {
    StartLevel([](GameData& record) {
        record.LevelNum = 1;  // the table presents the shotgun after this level
        record.SetMoney(1000);
    });
    for (int wave = 0; wave < WaveCount(); ++wave) {
        TakeFirstOffer();
        WinWave();
    }
    auto* unlock = world.FindObjectOfType<UnlockPopup>(true);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Current(), GameState::Unlock);
    // The level number has not been raised yet; that happens with the win, after the popup is
    // closed.
    EXPECT_EQ(Record().LevelNum, 1);
    // The search covers active objects only, so null means that the win popup is not showing.
    EXPECT_EQ(world.FindObjectOfType<WinPopup>(), nullptr);

    // Closing the popup is what lets the level go on from Unlock to Win and then to its end.
    unlock->Close();
    Run(1);
    EXPECT_EQ(Level().CurrentState(), GameState::LevelEnd);
    EXPECT_FALSE(unlock->gameObject().ActiveInHierarchy());
    EXPECT_NE(world.FindObjectOfType<WinPopup>(), nullptr);
    EXPECT_EQ(Record().LevelNum, 2);
}

TEST_F(LevelSceneTest, TheFirstDeathOffersARevivalAndTheSecondLoses) {
    StartFacade();
    StartLevel([](GameData& record) {
        record.LevelNum = 2;
        record.SetMoney(1000);
    });
    AlwaysReward();
    TakeFirstOffer();
    // One wave is won first, so both deaths fall into the second wave and the final report can be
    // told apart from one about the first.
    WinWave();
    TakeFirstOffer();

    KillLocomotive();
    EXPECT_EQ(Current(), GameState::Revive);
    EXPECT_TRUE(RevivePopupOf().gameObject().ActiveInHierarchy());
    // The reward is granted at once because of AlwaysReward, so the state is back to Game without
    // waiting for an advertisement.
    RevivePopupOf().onShowAd.Invoke();
    EXPECT_EQ(Current(), GameState::Game);
    EXPECT_FALSE(RevivePopupOf().gameObject().ActiveInHierarchy());
    EXPECT_EQ(Head().Health(), Head().MaxHealth());

    KillLocomotive();
    // The second death goes to the loss directly, without another offer.
    EXPECT_EQ(std::count(states.begin(), states.end(), GameState::Revive), 1);
    EXPECT_EQ(Level().CurrentState(), GameState::LevelEnd);
    EXPECT_EQ(Record().LevelNum, 2);
    // A loss keeps the level number but clears the wave and the train, so the next attempt starts
    // the same level from the beginning.
    EXPECT_EQ(Record().CurrentWave, 0);
    EXPECT_TRUE(Record().WagonTypes.empty());
    EXPECT_TRUE(Record().WagonLevels.empty());
    EXPECT_EQ(Events("level_finish").back()["result"], "lose");
    EXPECT_EQ(Events("stage_finish").back()["stage_number"], 2);
}

TEST_F(LevelSceneTest, ALocomotiveLostAfterTheWavesLastKillIsRevivedIntoTheShop) {
    StartFacade();
    StartLevel([](GameData& record) { record.LevelNum = 2; });
    AlwaysReward();
    TakeFirstOffer();
    // Gets past the untouchable second after the wave start, so the damage below counts.
    Run(2);
    Level().LevelManager()->KillWave();
    // Long enough for the completed wave to be noticed and short enough for the caption to be
    // still waiting.
    Run(0.2);
    ASSERT_EQ(Current(), GameState::WaveCompleted);
    Head().TakeDamage(1e6f);
    world.Frame(kFrame);
    ASSERT_EQ(Current(), GameState::Revive);
    Run(3);  // the wave caption's wait ends while the revival is offered
    EXPECT_EQ(Current(), GameState::Revive);
    EXPECT_FALSE(Shop().gameObject().ActiveInHierarchy());

    RevivePopupOf().onShowAd.Invoke();
    // The revival leads on to the wave change and not back to Game, since the wave had already
    // been won when the locomotive was lost.
    EXPECT_EQ(Current(), GameState::WaveChange);
    Run(0.5);
    EXPECT_TRUE(Shop().gameObject().ActiveInHierarchy());
    EXPECT_EQ(std::count(states.begin(), states.end(), GameState::Game), 1) << "the won wave is not played again";
}

TEST_F(LevelSceneTest, DecliningTheRevivalLoses) {
    StartLevel();
    TakeFirstOffer();
    KillLocomotive();
    ASSERT_EQ(Current(), GameState::Revive);
    // Declining needs neither the ad facade nor a reward, so this test starts the level without
    // them.
    RevivePopupOf().onSkipRevive.Invoke();
    EXPECT_EQ(Level().CurrentState(), GameState::LevelEnd);
    EXPECT_FALSE(RevivePopupOf().gameObject().ActiveInHierarchy());
    EXPECT_EQ(Events("level_finish").back()["result"], "lose");
}

#ifdef PETRI_DEVELOPER_KEYS
TEST_F(LevelSceneTest, DeveloperKeysAddMoneyAndEndTheWave) {
    StartLevel();
    TakeFirstOffer();
    const auto release = [this](Key key) {
        // Press and release fall into separate frames, so the game sees the key go down in one
        // frame and up in the next.
        Input::InjectKeyDown(key);
        world.Frame(kFrame);
        Input::InjectKeyUp(key);
        world.Frame(kFrame);
    };
    release(Key::C);
    EXPECT_EQ(Record().Money(), 100);
    release(Key::X);
    // The fresh record starts without money: the first key adds 100 and the second 100000 on top.
    EXPECT_EQ(Record().Money(), 100100);
    release(Key::W);
    EXPECT_EQ(Current(), GameState::WaveCompleted);
}
#endif

}  // namespace
}  // namespace petri
