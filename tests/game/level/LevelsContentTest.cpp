#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/inject/DiContainer.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameContent.h"
#include "game/core/LevelDatabase.h"
#include "game/core/PoolDatabase.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/LevelManager.h"
#include "game/enemies/PartEnemy.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/train/Locomotive.h"
#include "tests/game/enemies/EnemyRig.h"
#include "tests/game/modules/FieldGetter.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::GetField;

// The level scene's floor: enemies must appear on it, walls stand half a unit outside.
constexpr float kArenaHalfWidth = 10.0f;
constexpr float kArenaHalfLength = 16.0f;
// A spawn around the train reaches no farther than this from the locomotive.
constexpr float kLongestSpawnRadius = 9.0f;
const Vec3 kTrainStart{0, 0, -8};
// The levels that grow the first germs into a campaign; the later ones bring the rest of the roster.
constexpr std::size_t kGermLevels = 5;

using Released = std::map<EnemyType, int>;

Released ReleasedBy(const DataWave& wave) {
    Released released;
    for (const DataSpawn& spawn : wave.DataSpawns)
        for (const DataEnemy& entry : spawn.DataEnemies) released[entry.Type] += entry.Count;
    return released;
}

int Total(const Released& released) {
    int total = 0;
    for (const auto& [type, count] : released) total += count;
    return total;
}

const PoolDatabase& EnemyPools() { return *Content::Instance().Find<PoolDatabase>("EnemyPool"); }

Enemy& EnemyTemplate(EnemyType type) {
    return *EnemyPools().FindPoolOfType(type)->Prefab.Root().GetComponent<Enemy>();
}

// Coins one kill of the type pays on average: each drop's chance times the worth of its coin.
float CoinsPerKill(EnemyType type) {
    float coins = 0;
    for (const EnemyDrop& drop : GetField<std::vector<EnemyDrop>>(EnemyTemplate(type), "_drops"))
        coins += drop.dropRate / 100.0f * static_cast<float>(drop.data->Prefab().Root().GetComponent<Coin>()->CoinCount());
    return coins;
}

// Every level of the game's content, with its wave runner as authored.
class LevelsContentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
        const auto* database = Content::Instance().Find<LevelDatabase>("Levels");
        ASSERT_NE(database, nullptr);
        for (const Template& level : database->levels) {
            const std::string& name = level.Name();
            ASSERT_TRUE(level) << name;
            const auto* runner = level.Root().GetComponent<LevelManager>();
            ASSERT_NE(runner, nullptr) << name;
            for (const DataWave* wave : runner->DataWaves()) ASSERT_NE(wave, nullptr) << name;
            levels.push_back({name, runner});
        }
    }

    struct Level {
        std::string name;
        const LevelManager* runner;
    };

    World world;
    std::vector<Level> levels;
};

TEST_F(LevelsContentTest, TheLevelListNamesNineLevelsInPlayingOrder) {
    ASSERT_EQ(levels.size(), 9u);
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].name, "Level_0" + std::to_string(i + 1));
}

TEST_F(LevelsContentTest, EveryLevelInstantiatesAWaveRunnerWithThreeToSixWavesAndItsOwnPool) {
    DiContainer container;
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        GameObject& copy = container.Instantiate(Content::Instance().FindTemplate(level.name));
        const auto* runner = copy.GetComponent<LevelManager>();
        ASSERT_NE(runner, nullptr);
        EXPECT_GE(runner->DataWaves().size(), 3u);
        EXPECT_LE(runner->DataWaves().size(), 6u);
        auto* pool = copy.GetComponentInChildren<EnemyPoolManager>();
        ASSERT_NE(pool, nullptr);
        EXPECT_NE(&pool->gameObject(), &copy) << "the pool sits on a child";
        EXPECT_EQ(runner->PoolManager(), pool) << "the copy's runner drives the copy's pool";
        EXPECT_EQ(GetField<const PoolDatabase*>(*pool, "_poolDatabase"), &EnemyPools());
        EXPECT_EQ(pool->container, &container);
    }
}

TEST_F(LevelsContentTest, EverySpawnOpensAPortalOnTheArenaFloor) {
    for (const Level& level : levels)
        for (const DataWave* wave : level.runner->DataWaves())
            for (const DataSpawn& spawn : wave->DataSpawns) {
                SCOPED_TRACE(wave->AssetName() + " at " + std::to_string(spawn.Delay));
                ASSERT_TRUE(spawn.PortalPrefab);
                EXPECT_EQ(spawn.PortalPrefab.Name(), "Portal");
                EXPECT_GE(spawn.Delay, 0.0f);
                EXPECT_GT(spawn.EnemySpawnDelay, 0.0f) << "the portal has time to open";
                EXPECT_GT(spawn.SpawnFrequency, 0.0f);
                EXPECT_FALSE(spawn.DataEnemies.empty());
                for (const DataEnemy& entry : spawn.DataEnemies) EXPECT_GT(entry.Count, 0);
                if (spawn.PositionType == SpawnPositionType::Locomotive) {
                    EXPECT_LE(spawn.Radius, kLongestSpawnRadius);
                    continue;
                }
                const Vec3 at = spawn.SpawnAbsolutePosition;
                // A zero position would fall back to a point around the train.
                EXPECT_NE(at, Vec3::Zero());
                EXPECT_LT(std::abs(at.x), kArenaHalfWidth);
                EXPECT_LT(std::abs(at.z), kArenaHalfLength);
                EXPECT_EQ(at.y, 0.0f);
            }
}

TEST_F(LevelsContentTest, EveryWaveFitsInThePoolsMadeAtTheStart) {
    for (const Level& level : levels)
        for (const DataWave* wave : level.runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) {
                SCOPED_TRACE(wave->AssetName() + " " + std::string(EnumName(type)));
                const PoolData* record = EnemyPools().FindPoolOfType(type);
                ASSERT_NE(record, nullptr);
                // Even with the whole wave alive at once the pool needs no new instance.
                EXPECT_LE(count, record->Count);
            }
}

TEST_F(LevelsContentTest, TheFirstFiveLevelsGrowFromGermsToTheGiant) {
    const std::set<EnemyType> germs = {EnemyType::Kokka, EnemyType::Infusoria};
    ASSERT_EQ(levels.front().runner->DataWaves().size(), 3u);
    std::set<EnemyType> before;
    int totalBefore = 0;
    for (const Level& level : std::vector<Level>(levels.begin(), levels.begin() + kGermLevels)) {
        SCOPED_TRACE(level.name);
        std::set<EnemyType> kinds;
        int total = 0;
        for (const DataWave* wave : level.runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) {
                kinds.insert(type);
                total += count;
            }
        EXPECT_GE(total, totalBefore);
        EXPECT_TRUE(std::includes(kinds.begin(), kinds.end(), before.begin(), before.end())) << "kinds stay once met";
        before = kinds;
        totalBefore = total;
    }
    std::set<EnemyType> first;
    for (const DataWave* wave : levels.front().runner->DataWaves())
        for (const auto& [type, count] : ReleasedBy(*wave)) first.insert(type);
    EXPECT_EQ(first, germs);
    EXPECT_TRUE(before.count(EnemyType::Infusoria_Giant)) << "the fifth level brings the giant";
}

TEST_F(LevelsContentTest, EachLaterLevelIntroducesOneOrTwoKindsUntilEveryKindIsMet) {
    std::set<EnemyType> met;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].name);
        std::set<EnemyType> kinds;
        for (const DataWave* wave : levels[i].runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) kinds.insert(type);
        std::size_t fresh = 0;
        for (EnemyType type : kinds) fresh += met.insert(type).second;
        if (i >= kGermLevels) {
            EXPECT_GE(fresh, 1u);
            EXPECT_LE(fresh, 2u);
        }
    }
    EXPECT_EQ(met.size(), std::size(EnumTable<EnemyType>::entries)) << "every kind is met in some level";
}

TEST_F(LevelsContentTest, BiggerGermsPayMoreAndEveryLevelPaysMoreThanTheOneBefore) {
    for (const PoolData& record : EnemyPools().poolData) {
        SCOPED_TRACE(record.Prefab.Name());
        float rates = 0;
        for (const EnemyDrop& drop : GetField<std::vector<EnemyDrop>>(EnemyTemplate(record.Type), "_drops")) {
            ASSERT_NE(drop.data, nullptr);
            ASSERT_NE(drop.data->Prefab().Root().GetComponent<Coin>(), nullptr);
            rates += drop.dropRate;
        }
        EXPECT_LE(rates, 100.0f) << "one item at most per kill";
    }
    EXPECT_NEAR(CoinsPerKill(EnemyType::Kokka), 0.35f, 0.05f);
    EXPECT_NEAR(CoinsPerKill(EnemyType::Infusoria), 0.35f, 0.05f);
    EXPECT_GT(CoinsPerKill(EnemyType::Kokka_Big), CoinsPerKill(EnemyType::Kokka));
    EXPECT_GT(CoinsPerKill(EnemyType::Infusoria_Big), CoinsPerKill(EnemyType::Infusoria));
    EXPECT_EQ(CoinsPerKill(EnemyType::Infusoria_Giant), 5.0f);

    float before = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        float coins = 0;
        for (const DataWave* wave : level.runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) coins += CoinsPerKill(type) * static_cast<float>(count);
        if (i < kGermLevels) {
            EXPECT_GT(coins, before) << level.name;
        }
        EXPECT_GE(coins, 20.0f) << level.name;
        EXPECT_LE(coins, 125.0f) << level.name;
        before = coins;
    }
}

TEST_F(LevelsContentTest, EveryGermCarriesItsHealthBarAboveItsBody) {
    std::vector<Enemy*> bodies;
    for (const PoolData& record : EnemyPools().poolData) {
        Enemy& enemy = EnemyTemplate(record.Type);
        // A fractional enemy is its parts; the controller itself is never in play.
        const auto parts = enemy.gameObject().GetComponentsInChildren<PartEnemy>(true);
        if (parts.empty()) bodies.push_back(&enemy);
        else bodies.insert(bodies.end(), parts.begin(), parts.end());
    }
    for (Enemy* germ : bodies) {
        Enemy& enemy = *germ;
        SCOPED_TRACE(enemy.gameObject().Name());
        const auto bar = GetField<Ref<HealthBar>>(enemy, "_healthBarPrefab");
        ASSERT_TRUE(bar);
        EXPECT_EQ(&bar->transform().Root(), &Content::Instance().FindTemplate("HealthBar_Enemy").Root().transform());
        const auto anchor = GetField<Ref<Transform>>(enemy, "_healthBarTargetTransform");
        ASSERT_TRUE(anchor);
        const auto* body = enemy.GetComponent<SphereCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(anchor->LocalPosition().y, body->center.y + body->radius);
    }
}

TEST_F(LevelsContentTest, CoinsAreSpinningGoldDiscsOnThePickupLayerWorthOneToFive) {
    const std::pair<const char*, int> coins[] = {{"Coin", 1}, {"Coin_Big", 3}, {"Coin_Giant", 5}};
    for (const auto& [name, worth] : coins) {
        SCOPED_TRACE(name);
        const auto* data = Content::Instance().Find<PoolableObjectData>(name);
        ASSERT_NE(data, nullptr);
        EXPECT_GT(data->InitCount(), 0);
        const GameObject& root = data->Prefab().Root();
        EXPECT_EQ(kPhysicsLayerNames[static_cast<std::size_t>(root.Layer())], "Pickup");
        auto* coin = root.GetComponent<Coin>();
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->CoinCount(), worth);
        EXPECT_GT(GetField<float>(*coin, "_rotateSpeed"), 90.0f);
        EXPECT_TRUE(GetField<Template>(*coin, "_effect"));
        const auto* trigger = root.GetComponent<SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        const auto model = GetField<Ref<GameObject>>(*coin, "_model");
        ASSERT_TRUE(model);
        const auto renderers = model->GetComponentsInChildren<MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        bool gold = false;
        for (MeshRenderer* renderer : renderers) {
            EXPECT_EQ(GetField<PrimitiveType>(*renderer, "mesh"), PrimitiveType::Cylinder);
            gold = gold || renderer->sharedMaterial()->Name() == "Coin";
        }
        EXPECT_TRUE(gold);
    }
    EXPECT_EQ(Content::Instance().Find<PoolableObjectData>("Coin")->Prefab().Name(), "Coin");
}

// Steps the living enemies while the game is on, as the level's controller does.
class EnemyStepper : public Component {
public:
    explicit EnemyStepper(EnemyPoolManager& pool) : _pool(&pool) {}
    void FixedUpdate() override {
        if (StateController::Instance().CurrentState() == GameState::Game) _pool->Move();
    }

private:
    EnemyPoolManager* _pool;
};

TEST_F(LevelsContentTest, TheFirstWaveEndsAgainstAStandingTrainAndItsGermsLeaveCoins) {
    Random::InitState(11);
    StateController::ResetForTests();
    LocalStorage::ResetForTests();
    LocalStorage::SetGameData(std::make_shared<GameData>());
    for (const float side : {-1.0f, 1.0f}) {
        test::EnemyRig::Wall({side * (kArenaHalfWidth + 0.5f), 0, 0}, {1, 2, 2 * kArenaHalfLength + 2});
        test::EnemyRig::Wall({0, 0, side * (kArenaHalfLength + 0.5f)}, {2 * kArenaHalfWidth + 2, 2, 1});
    }
    auto& upperLeft = GameObject::Create("UpperLeft").transform();
    auto& lowerRight = GameObject::Create("LowerRight").transform();
    upperLeft.SetPosition({-kArenaHalfWidth, 0, kArenaHalfLength});
    lowerRight.SetPosition({kArenaHalfWidth, 0, -kArenaHalfLength});
    DiContainer container;
    container.Bind(GameObject::Create("Arena").AddComponent<ArenaBorders>(upperLeft, lowerRight));
    container.Bind(GameObject::Create("Items").AddComponent<ObjectPoolController>());
    container.Bind(GameObject::Create("Coins").AddComponent<CoinHolder>());

    test::TrainRig train(kArenaHalfLength);
    auto& locomotive = *Content::Instance().FindTemplate("Locomotive_Ram").Instantiate().GetComponent<Locomotive>();
    locomotive.transform().SetPosition(kTrainStart);
    train.train->AddWagon(locomotive, -1);
    train.train->Init();
    locomotive.ToggleGodMode();

    auto& runner = *container.Instantiate(Content::Instance().FindTemplate("Level_01")).GetComponent<LevelManager>();
    EnemyPoolManager& pool = *runner.PoolManager();
    pool.SetTarget(&locomotive.transform());
    pool.CreatePool();
    pool.EnemyKilled.Add(&runner, &LevelManager::EnemyKilled);
    int kills = 0;
    pool.EnemyKilled.Add([&](Enemy&) { ++kills; });
    GameObject::Create("Steps").AddComponent<EnemyStepper>(pool);

    runner.StartWave();
    StateController::Instance().SetState(GameState::Game);
    for (int second = 0; second < 180 && StateController::Instance().CurrentState() == GameState::Game; ++second)
        world.RunFor(1.0, 0.02);

    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::WaveCompleted);
    EXPECT_EQ(kills, Total(ReleasedBy(*runner.DataWaves().front())));
    EXPECT_EQ(LocalStorage::GameData()->CurrentWave, 1);
    EXPECT_TRUE(pool.LivingEnemies().empty());
    EXPECT_EQ(runner.PortalCount(), 0u);
    EXPECT_EQ(locomotive.Health(), locomotive.MaxHealth()) << "god mode";

    // A coin is reused once collected, so there are at most as many coins as drops.
    const auto made = world.FindObjectsOfType<Coin>(true);
    int lying = 0;
    for (const Coin* coin : world.FindObjectsOfType<Coin>()) lying += coin->CoinCount();
    EXPECT_FALSE(made.empty()) << "the kills dropped coins";
    EXPECT_GE(LocalStorage::LocalMoney() + lying, static_cast<int>(made.size()));
    EXPECT_GT(LocalStorage::LocalMoney(), 0) << "germs die at the locomotive's nose, which picks their coins up";
    StateController::ResetForTests();
    LocalStorage::ResetForTests();
}

}  // namespace
}  // namespace petri
