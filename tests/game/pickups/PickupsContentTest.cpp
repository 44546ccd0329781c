/*
 * Checks that the shipped cars, pickups, levels and scenes carry the components and references
 * that the pickup code relies on. Most tests load the embedded content and read the templates
 * without spawning them; names of cars come from the wagon database, so new wagon levels are
 * covered without a change here. The scene test starts a real scene and looks at the live objects,
 * since pools are filled only there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/core/GameLayers.h"
#include "game/core/WagonDatabase.h"
#include "game/enemies/DataWave.h"
#include "game/enemies/LevelManager.h"
#include "game/pickups/BoostSpawner.h"
#include "game/pickups/Chest.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinMagnet.h"
#include "game/pickups/FreezeBoost.h"
#include "game/pickups/IBooster.h"
#include "game/pickups/Invulnerability.h"
#include "game/pickups/ItemMagnet.h"
#include "game/pickups/MedKit.h"
#include "game/pickups/SpeedIncreaser.h"
#include "game/train/HapticWagon.h"
#include "game/train/Locomotive.h"
#include "game/train/ShieldEffect.h"
#include "game/train/WagonMergingVFX.h"
#include "game/ui/HealthBarTarget.h"
#include "game/ui/MultiplierArrow.h"
#include "game/ui/RewardMultiplier.h"
#include "tests/game/level/ShippedSceneTest.h"
#include "tests/support/FieldProbe.h"

namespace petri {
namespace {

using test::IsFieldSet;

void LoadContent() {
    // Types are registered first, because loading has to build components of these types.
    RegisterGameContent();
    const LoadResult result = Content::Instance().LoadEmbedded();
    ASSERT_TRUE(result.Ok()) << result.ToString();
}

const GameObject& Root(const std::string& name) { return Content::Instance().FindTemplate(name).Root(); }

// Every car the game can build: the three locomotives and each level of each wagon kind.
std::vector<std::string> CarTemplates() {
    std::vector<std::string> names = {"Locomotive_Ram", "Locomotive_Flash", "Locomotive_Gatling"};
    // The content must be loaded before this lookup. The locomotives are listed by hand, as the
    // wagon database is read only for the wagon kinds.
    const auto* database = Content::Instance().Find<WagonDatabase>("Wagons");
    for (const DataWagon* kind : database->DataWagons)
        for (const Template& level : kind->Prefabs) names.push_back(level.Name());
    return names;
}

// What a car shows: the shield on it, the hit flash, the wreck, the repair, the vibration, the bar anchor.
void ExpectCarEffects(const GameObject& root) {
    Wagon* car = root.GetComponent<Wagon>();
    ASSERT_NE(car, nullptr);
    // These fields are reached by name through the probe. The check does not stop at the first
    // failure, so one run reports all unset fields of a car.
    for (const char* field : {"_blink", "_dieParticle", "_medkitParticle", "_healthBarTargetTrasform"})
        EXPECT_TRUE(IsFieldSet(*car, field)) << field;
    // The shield may sit on a child that is switched off until it is needed, so inactive objects
    // are searched too.
    ShieldEffect* shield = root.GetComponentInChildren<ShieldEffect>(true);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->effect && shield->renderer && shield->shieldData);
    HapticWagon* haptic = root.GetComponent<HapticWagon>();
    ASSERT_NE(haptic, nullptr);
    EXPECT_TRUE(IsFieldSet(*haptic, "_wagon") && IsFieldSet(*haptic, "_haptic"));
    EXPECT_NE(root.GetComponentInChildren<HealthBarTarget>(true), nullptr);
}

TEST(PickupsContentTest, EveryCarCarriesItsShieldFlashWreckRepairHapticsAndBarAnchor) {
    World world;
    LoadContent();
    for (const std::string& name : CarTemplates()) {
        SCOPED_TRACE(name);
        ExpectCarEffects(Root(name));
    }
}

TEST(PickupsContentTest, EveryLocomotiveCarriesBothMagnetsAndItsTrails) {
    World world;
    LoadContent();
    for (const char* name : {"Locomotive_Ram", "Locomotive_Flash", "Locomotive_Gatling"}) {
        SCOPED_TRACE(name);
        const GameObject& root = Root(name);
        EXPECT_NE(root.GetComponent<CoinMagnet>(), nullptr);
        // The item magnet may be on a child, unlike the coin magnet, which has to be on the root.
        ItemMagnet* items = root.GetComponentInChildren<ItemMagnet>(true);
        ASSERT_NE(items, nullptr);
        EXPECT_TRUE(IsFieldSet(*items, "_collider"));
        // Its own body: the locomotive must not take what only enters the magnet's sphere.
        EXPECT_NE(items->GetComponent<Rigidbody>(), nullptr);
        EXPECT_EQ(items->GetComponent<Wagon>(), nullptr);
        const Locomotive* locomotive = root.GetComponent<Locomotive>();
        ASSERT_NE(locomotive->Trails(), nullptr);
        EXPECT_TRUE(IsFieldSet(*locomotive->Trails(), "_trailRenderers"));
    }
}

TEST(PickupsContentTest, EveryBoostPickupAndTheChestCarryTheirBehaviour) {
    World world;
    LoadContent();
    struct Pickup {
        const char* descriptor;
        // A plain function pointer is enough, as the lambdas below capture nothing; it lets one
        // loop check different component types.
        bool (*carries)(const GameObject&);
    };
    const Pickup pickups[] = {
        {"FreezeBoost", [](const GameObject& o) { return o.GetComponent<FreezeBoost>() != nullptr; }},
        {"ShieldBoost", [](const GameObject& o) { return o.GetComponent<Invulnerability>() != nullptr; }},
        {"SpeedBoost", [](const GameObject& o) { return o.GetComponent<SpeedIncreaser>() != nullptr; }},
        {"MedKit", [](const GameObject& o) { return o.GetComponent<MedKit>() != nullptr; }},
    };
    for (const Pickup& pickup : pickups) {
        SCOPED_TRACE(pickup.descriptor);
        // The pickup is reached through its pool descriptor, not by template name, so the check
        // covers the link from descriptor to prefab as well.
        const auto* data = Content::Instance().Find<PoolableObjectData>(pickup.descriptor);
        ASSERT_NE(data, nullptr);
        const GameObject& root = data->Prefab().Root();
        EXPECT_TRUE(pickup.carries(root));
        // The specific component must also be found under the common IBooster type.
        EXPECT_NE(root.GetComponent<IBooster>(), nullptr);
        EXPECT_EQ(root.Layer(), GameLayers::Pickup()) << "the locomotive's item magnet hears only that layer";
    }
    const Chest* chest = Content::Instance().Find<PoolableObjectData>("Chest")->Prefab().Root().GetComponent<Chest>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->tweenCap && chest->tweenScale && chest->coin);
    ASSERT_FALSE(chest->rewardWagons.empty());
    for (const WagonLevelPair& pair : chest->rewardWagons) {
        ASSERT_NE(pair.data, nullptr);
        // Levels count from 1, so the number of prefabs is itself a valid level: with three
        // prefabs, 1 to 3 are allowed and 0 is not.
        EXPECT_GE(pair.level, 1);
        EXPECT_LE(pair.level, static_cast<int>(pair.data->Prefabs.size()));
    }
}

TEST(PickupsContentTest, EveryWaveOfEveryLevelDropsBoostsAndEveryLevelHidesAChest) {
    World world;
    LoadContent();
    const auto* levels = Content::Instance().Find<LevelDatabase>("Levels");
    for (const Template& level : levels->levels) {
        SCOPED_TRACE(level.Name());
        const LevelManager* manager = level.Root().GetComponent<LevelManager>();
        ASSERT_NE(manager, nullptr);
        // Summed over all waves of the level, because the chest may be in any of them, while the
        // boosts are counted anew for each wave.
        int chests = 0;
        for (const DataWave* wave : manager->DataWaves()) {
            int boosts = 0;
            // Entries without data stand for no drop, and a weight of 0 puts nothing into the
            // table, so neither counts as a boost.
            for (const WeightedItem& item : wave->DropItems) boosts += item.Data && item.Weight > 0 ? 1 : 0;
            EXPECT_EQ(boosts, 4) << wave->AssetName();
            for (const WeightedItem& item : wave->RewardItems)
                chests += item.Data && item.Data->Prefab().Root().GetComponent<Chest>() ? 1 : 0;
        }
        EXPECT_GE(chests, 1);
    }
}

class PickupsSceneContentTest : public test::ShippedSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(PickupsSceneContentTest, TheSceneSpawnsDropsShowsMergesFliesCoinsAndPreparesItsPoolOnce) {
    StandIn(0);
    // The scene has to be running before the lookups below, as SceneController::Instance and the
    // pooled objects belong to it.
    StartScene(GetParam(), [](GameData&) {});
    EXPECT_NE(world.FindObjectOfType<BoostSpawner>(true), nullptr);
    TrainController* train = SceneController::Instance()->TrainController();
    WagonMergingVFX* merge = train->GetComponent<WagonMergingVFX>();
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(IsFieldSet(*merge, "_vfxData"));
    RewardMultiplier* reward = world.FindObjectOfType<RewardMultiplier>(true);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(IsFieldSet(*reward, "_coinImage"));
    // Prepared once: the installer's Init, not the controller's own as well.
    int coins = 0;
    // Inactive pooled coins are in the scene's object list too. The name is checked along with the
    // component, so that other objects carrying a Coin do not add to the count. Preparing the pool
    // twice would give twice the InitCount.
    for (const auto& object : world.ActiveScene().Objects()) coins += object->GetComponent<Coin>() && object->Name() == "Coin" ? 1 : 0;
    EXPECT_EQ(coins, Content::Instance().Find<PoolableObjectData>("Coin")->InitCount());
}

// The parameter is the scene number passed to StartScene; the lambda only turns it into a readable
// test name.
INSTANTIATE_TEST_SUITE_P(Scenes, PickupsSceneContentTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "Level" : "Tutorial"; });

}  // namespace
}  // namespace petri
