/*
 * These tests play the level scene from content and check how coins, a chest and a freeze behave
 * during a live wave. Each one first calls StartWave, then takes an object from the scene's pool
 * through its descriptor and acts on it, either directly or by letting frames run. The accessors
 * look the controllers up from the world and the level on demand, so they are usable only once the
 * scene is loaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/level/SceneController.h"
#include "game/pickups/Chest.h"
#include "game/pickups/Coin.h"
#include "game/pickups/FreezeBoost.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/train/TrainController.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "tests/game/level/ShippedSceneTest.h"

namespace petri {
namespace {

// The shipped level scene with its first wave running.
class PickupsSceneTest : public test::ShippedSceneTest {
protected:
    // Runs half a second of play, then presses an offer of the level-up popup, because the tests
    // need the state to be Game and the scene gets there through that choice.
    void StartWave() {
        StandIn(0);
        StartScene(1, [](GameData&) {});
        world.RunFor(0.5);
        auto* slot = world.FindObjectOfType<LevelUpPopup>(true)->gameObject().GetComponentInChildren<LvlUpUIButton>();
        ASSERT_NE(slot, nullptr);
        slot->Button->onClick.Invoke();
        ASSERT_EQ(Current(), GameState::Game);
    }
    SceneController& Level() const { return *SceneController::Instance(); }
    TrainController& Train() const { return *Level().TrainController(); }
    ObjectPoolController& Pool() const { return *world.FindObjectOfType<ObjectPoolController>(); }
    const PoolableObjectData& Descriptor(const char* name) const { return *Content::Instance().Find<PoolableObjectData>(name); }
    Vec3 Head() const { return Train().GetLocomotive()->transform().Position(); }
};

TEST_F(PickupsSceneTest, CoinsLeftFarFromTheTrainWhenAWaveEndsAllReachItAndCountOnce) {
    StartWave();
    const Vec3 head = Head();
    const Vec3 spots[] = {{9, 0, 15}, {-9, 0, 15}, {9, 0, -15}, {-9, 0, -15}, {0, 0, 14}};
    std::vector<Coin*> coins;
    for (const Vec3& spot : spots) {
        ASSERT_GT(Vec3::Distance(spot, head), 10.0f);
        coins.push_back(Pool().GetObject(Descriptor("Coin"), spot, true, true).GetComponent<Coin>());
    }
    // Read after the coins are placed and just before the wave is killed, so the difference below
    // covers only what the wave's end brings in.
    const int money = Record().Money();
    Level().LevelManager()->KillWave();
    // Ten times the pull speed, at most a unit a frame: the far corner is about 30 units away.
    world.RunFor(2.0);
    for (Coin* coin : coins) EXPECT_FALSE(coin->gameObject().ActiveSelf());
    EXPECT_EQ(Record().Money() - money, 5);
    // This total is compared without a starting value, so the test also relies on nothing having
    // been earned in the level before these five coins.
    EXPECT_EQ(LocalStorage::LocalMoney(), 5);
}

TEST_F(PickupsSceneTest, AChestGrantsItsWagonAtItsLevelAtTheEndOfTheTrain) {
    StartWave();
    Chest& chest = *Pool().GetObject(Descriptor("Chest"), Head() + Vec3(0, 0, 3), true, true).GetComponent<Chest>();
    // Replacing the reward list with a single entry fixes the outcome: a Shotgun at level 2.
    chest.rewardWagons = {{Content::Instance().Find<DataWagon>("Shotgun"), 2}};
    const std::size_t cars = Train().Wagons().size();
    chest.Action(*Train().GetLocomotive());
    // The second call stands for a repeated touch. The train must still grow by one car only.
    chest.Action(*Train().GetLocomotive());
    world.RunFor(1.5);
    ASSERT_EQ(Train().Wagons().size(), cars + 1);
    const Wagon& reward = *Train().Wagons().back();
    EXPECT_EQ(reward.WagonType(), WagonType::Shotgun);
    EXPECT_EQ(reward.WagonLevel(), 2);
    // rfind with position 0 tests for a prefix, so a name with something after Shotgun_2 passes
    // too.
    EXPECT_EQ(reward.gameObject().Name().rfind("Shotgun_2", 0), 0u) << reward.gameObject().Name();
    EXPECT_FALSE(chest.gameObject().ActiveSelf());
}

TEST_F(PickupsSceneTest, AChestHopsWhenTheLocomotiveTouchesIt) {
    StartWave();
    const Transform& head = Train().GetLocomotive()->transform();
    Chest& chest = *Pool().GetObject(Descriptor("Chest"), head.Position() + head.Forward() * 0.5f, true, true).GetComponent<Chest>();
    const Animation& hop = *chest.GetComponent<Animation>();
    EXPECT_FALSE(hop.IsPlaying());
    // Stops on the frame that triggers the chest, so the hop is checked right as it starts. The
    // limit of 120 frames ends the loop if no touch happens.
    for (int frame = 0; frame < 120 && !chest.IsTriggered(); ++frame) world.Frame(kFrame);
    ASSERT_TRUE(chest.IsTriggered());
    EXPECT_TRUE(hop.IsPlaying());
}

TEST_F(PickupsSceneTest, AFreezeTakesOnlyTheGermsAliveAtThatMoment) {
    StartWave();
    world.RunFor(3.5);
    // A copy of the list, so the germ pooled after the freeze is not part of it. The check that it
    // isn't empty keeps the loop below from passing with nothing to test.
    const std::vector<Enemy*> before = Level().PoolManager()->LivingEnemies();
    ASSERT_FALSE(before.empty());
    FreezeBoost& freeze = *Pool().GetObject(Descriptor("FreezeBoost"), Head(), true, true).GetComponent<FreezeBoost>();
    freeze.Action(*Train().GetLocomotive());
    for (Enemy* enemy : before) EXPECT_TRUE(enemy->IsStopped());
    Enemy* later = Level().PoolManager()->PoolEnemy(EnemyType::Kokka, Head() + Vec3(0, 0, 8), 0.5f, false);
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->IsStopped());
}

}  // namespace
}  // namespace petri
