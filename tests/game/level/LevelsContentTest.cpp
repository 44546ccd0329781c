/*
 * Loads the embedded game content and checks the campaign as data: level order, spawn places, pool
 * sizes, difficulty curve and coin yield. The fixture's SetUp collects each level template with
 * its wave runner, and the helpers reduce waves to enemy counts, health or average coins that the
 * tests compare. Difficulty and payout are judged in playing order, which LevelIdentity derives
 * from the level number, not in list order. The last test instead builds an arena and a train and
 * plays the first wave of Level_01 until the game state leaves Game.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/EnumNames.h"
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
#include "game/level/LevelIdentity.h"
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
// The floor is centred on the origin, so it spans -10 to 10 in x and -16 to 16 in z.
constexpr float kArenaHalfLength = 16.0f;
// A spawn around the train reaches no farther than this from the locomotive.
constexpr float kLongestSpawnRadius = 9.0f;
const Vec3 kTrainStart{0, 0, -8};
// Twenty levels after the tutorial and a finale, in chapters of five that each end with a boss.
constexpr std::size_t kCampaignLength = 21;
// Four chapters of five plus the finale make the 21 levels; the chapter loop below relies on 20
// dividing evenly by this.
constexpr std::size_t kChapterLength = 5;

using Released = std::map<EnemyType, int>;

// Merges the spawns of a wave by type: one spawn with 3 Kokka and another with 4 give {Kokka: 7}.
// The map's size is therefore the number of different types in the wave, which the test about
// meeting kinds alone depends on.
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

// Looks the asset up on each call and dereferences it at once, so the content must already be
// loaded; SetUp sees to that.
const PoolDatabase& EnemyPools() { return *Content::Instance().Find<PoolDatabase>("EnemyPool"); }

// Returns the component on the prefab itself, not on an instance. The reference is mutable but
// shared by all tests in the process, so treat it as read-only. The type must have a pool record.
Enemy& EnemyTemplate(EnemyType type) {
    return *EnemyPools().FindPoolOfType(type)->Prefab.Root().GetComponent<Enemy>();
}

// Coins one kill of the type pays on average: each drop's chance times the worth of its coin.
float CoinsPerKill(EnemyType type) {
    // Drop rates are percentages: a 20% drop worth 1 and a 5% drop worth 3 give 0.2 + 0.15 = 0.35
    // coins per kill.
    float coins = 0;
    for (const EnemyDrop& drop : GetField<std::vector<EnemyDrop>>(EnemyTemplate(type), "_drops"))
        coins += drop.dropRate / 100.0f * static_cast<float>(drop.data->Prefab().Root().GetComponent<Coin>()->CoinCount());
    return coins;
}

// Health of one enemy of the type: a fractional enemy is its parts.
float ToughnessOf(EnemyType type) {
    // When parts exist, only their health is summed and the controller's own MaxHealth is left
    // out, so three parts of 10 count as 30.
    Enemy& enemy = EnemyTemplate(type);
    const auto parts = enemy.gameObject().GetComponentsInChildren<PartEnemy>(true);
    if (parts.empty()) return enemy.MaxHealth();
    float health = 0;
    for (const PartEnemy* part : parts) health += part->MaxHealth();
    return health;
}

// Decides by the enumerator's name, so Infusoria_Giant is a boss and Kokka_Big is not. A new boss
// type has to carry one of these two words to satisfy the chapter test.
bool IsBoss(EnemyType type) {
    const std::string_view name = EnumName(type);
    return name.find("Giant") != std::string_view::npos || name.find("Mother") != std::string_view::npos;
}

// Every level of the game's content, with its wave runner as authored.
class LevelsContentTest : public testing::Test {
protected:
    // Checks everything the tests later dereference without asking. A failed ASSERT here makes
    // GoogleTest skip the test body, so tests may rely on non-null runners and waves.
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

    // The runner belongs to the level's template and is only pointed to, so copying a Level is
    // cheap and shares the same waves.
    struct Level {
        std::string name;
        const LevelManager* runner;
    };

    // Total health of everything the level releases over all its waves, used as the measure of
    // difficulty. Ten enemies of 20 health and two of 50 make 300, however they are spread over
    // waves.
    float Toughness(const Level& level) const {
        float health = 0;
        for (const DataWave* wave : level.runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) health += ToughnessOf(type) * static_cast<float>(count);
        return health;
    }

    int Enemies(const Level& level) const {
        int count = 0;
        for (const DataWave* wave : level.runner->DataWaves()) count += Total(ReleasedBy(*wave));
        return count;
    }

    // An expected value from the drop chances, not a simulated run, so it is the same on each call
    // and needs no random seed.
    float Coins(const Level& level) const {
        float coins = 0;
        for (const DataWave* wave : level.runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) coins += CoinsPerKill(type) * static_cast<float>(count);
        return coins;
    }

    // The levels as LevelNum 1, 2, ... plays them: the list's first entry comes last.
    std::vector<Level> InPlayingOrder() const {
        // Level numbers start at 1 while the list is indexed from 0; LevelIdentity does the
        // mapping, so this order follows the game's own rule instead of repeating it here.
        std::vector<Level> played;
        for (int levelNum = 1; levelNum <= static_cast<int>(levels.size()); ++levelNum)
            played.push_back(levels[static_cast<std::size_t>(LevelIdentity::Of(levelNum, static_cast<int>(levels.size())).index)]);
        return played;
    }

    World world;
    std::vector<Level> levels;
};

// Names are padded to two digits, so number 1 must map to Level_01 and number 21 to Level_21. The
// size is asserted first because the loop runs to the constant and indexes the list. Identity
// names go into a set, where a duplicate would leave fewer than 21.
TEST_F(LevelsContentTest, TheListHoldsTheCampaignInPlayingOrderWithTheFinaleLast) {
    ASSERT_EQ(levels.size(), kCampaignLength);
    std::set<std::string> names;
    for (int levelNum = 1; levelNum <= static_cast<int>(kCampaignLength); ++levelNum) {
        const LevelIdentity identity = LevelIdentity::Of(levelNum, static_cast<int>(levels.size()));
        EXPECT_EQ(levels[static_cast<std::size_t>(identity.index)].name, fmt::format("Level_{:02}", levelNum));
        names.insert(identity.name);
    }
    EXPECT_EQ(names.size(), kCampaignLength) << "each level has its own name in the analytics";
}

// Instantiates each level through a container and checks that the copy is wired to itself rather
// than to the template it came from.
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
        // Compares addresses: if cloning kept the template's reference, the runner would drive a
        // pool outside this copy and the check would fail.
        EXPECT_EQ(runner->PoolManager(), pool) << "the copy's runner drives the copy's pool";
        // Unlike the pool manager, the database is a shared asset, so the copy must still point to
        // the same one the content holds.
        EXPECT_EQ(GetField<const PoolDatabase*>(*pool, "_poolDatabase"), &EnemyPools());
        EXPECT_EQ(pool->container, &container);
    }
}

// Covers two ways to place a spawn. One relative to the locomotive only needs a bounded radius;
// one with an absolute position must lie strictly inside the floor, so x = 9.9 passes and x = 10
// fails.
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
                // The continue skips the position checks below, since the absolute position is not
                // what places this kind of spawn.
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

// Compares a wave's total per type, summed over its spawns, with the pool's initial count. A wave
// with two spawns of 6 needs a pool of at least 12, even if the spawns are far apart in time.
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

// Requires strictly more health and strictly more enemies in each other level, so a tie with the
// first level fails too.
TEST_F(LevelsContentTest, TheFirstLevelAfterTheTutorialIsTheEasiest) {
    const std::size_t first = static_cast<std::size_t>(LevelIdentity::Of(1, static_cast<int>(levels.size())).index);
    const float easiest = Toughness(levels[first]);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i == first) continue;
        EXPECT_GT(Toughness(levels[i]), easiest) << levels[i].name;
        EXPECT_GT(Enemies(levels[i]), Enemies(levels[first])) << levels[i].name;
    }
}

TEST_F(LevelsContentTest, ChaptersRiseToABossAndOpenWithABreather) {
    // Walks the campaign in slices of five and carries the last boss's toughness from one slice to
    // the next.
    const std::vector<Level> played = InPlayingOrder();
    // The finale stands alone after the chapters and is the campaign's hardest level.
    const std::size_t chapters = played.size() - 1;
    // The finale is compared with itself as well, which is why equality has to pass.
    for (const Level& level : played) EXPECT_LE(Toughness(level), Toughness(played.back())) << level.name;
    // Zero lets the first chapter's boss pass the comparison with its predecessor as long as it
    // has any health.
    float bossBefore = 0;
    // Start takes the values 0, 5, 10 and 15, so the bosses are levels 5, 10, 15 and 20, and the
    // finale at index 20 is never part of a slice.
    for (std::size_t start = 0; start < chapters; start += kChapterLength) {
        const auto from = played.begin() + static_cast<std::ptrdiff_t>(start);
        const std::vector<Level> chapter(from, from + static_cast<std::ptrdiff_t>(kChapterLength));
        const Level& boss = chapter.back();
        SCOPED_TRACE(boss.name);
        bool bosses = false;
        for (const DataWave* wave : boss.runner->DataWaves())
            for (const auto& [type, count] : ReleasedBy(*wave)) bosses = bosses || IsBoss(type);
        EXPECT_TRUE(bosses) << "a giant or a mother closes the chapter";
        for (const Level& level : chapter) EXPECT_LE(Toughness(level), Toughness(boss)) << level.name;
        // The first chapter has no boss before it; without this condition its opening level would
        // be compared with zero and fail.
        if (start > 0) {
            EXPECT_LT(Toughness(chapter.front()), bossBefore) << "the chapter opens easier than the boss before";
        }
        EXPECT_GT(Toughness(boss), bossBefore) << "each boss is harder than the one before";
        // Updated only after both comparisons, which need the previous chapter's value.
        bossBefore = Toughness(boss);
    }
}

// Alone means the only type in the wave, not a single enemy: a wave of {Kokka: 6} may introduce
// Kokka, while {Kokka: 6, Infusoria: 1} may appear only once both were met. The order of waves
// across levels matters, so levels are taken as they are played.
TEST_F(LevelsContentTest, EveryKindIsMetAloneBeforeItIsMixed) {
    std::set<EnemyType> met;
    for (const Level& level : InPlayingOrder())
        for (const DataWave* wave : level.runner->DataWaves()) {
            const Released released = ReleasedBy(*wave);
            for (const auto& [type, count] : released) {
                if (!met.count(type)) {
                    EXPECT_EQ(released.size(), 1u) << wave->AssetName() << " brings " << EnumName(type) << " among others";
                }
            }
            // The wave's types count as met from the next wave on, even when the check above
            // failed, so one bad wave is not reported again later.
            for (const auto& [type, count] : released) met.insert(type);
        }
    // Compares with the whole enum table, so a newly added type fails here until some level
    // releases it.
    EXPECT_EQ(met.size(), std::size(EnumTable<EnemyType>::entries)) << "every kind is met in some level";
}

// Duplicates are found by the wave asset's address: insert reports false when the same asset is
// listed again. Two separate assets with equal contents would count as different waves.
TEST_F(LevelsContentTest, EveryWaveReleasesEnemiesAndNoWaveOfALevelIsListedTwice) {
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        std::set<const DataWave*> waves;
        for (const DataWave* wave : level.runner->DataWaves()) {
            EXPECT_GT(Total(ReleasedBy(*wave)), 0) << wave->AssetName();
            EXPECT_TRUE(waves.insert(wave).second) << wave->AssetName();
        }
    }
}

// Checks the payout from single drops up to chapters. The ASSERTs in the first loop come before
// any call to CoinsPerKill because that helper dereferences each drop's data and coin.
TEST_F(LevelsContentTest, BiggerGermsPayMoreAndEveryLevelPaysMoreThanTheOneBefore) {
    for (const PoolData& record : EnemyPools().poolData) {
        SCOPED_TRACE(record.Prefab.Name());
        // Adds the chances of one enemy's drops: 25 and 10 make 35, within the limit of 100.
        float rates = 0;
        for (const EnemyDrop& drop : GetField<std::vector<EnemyDrop>>(EnemyTemplate(record.Type), "_drops")) {
            ASSERT_NE(drop.data, nullptr);
            ASSERT_NE(drop.data->Prefab().Root().GetComponent<Coin>(), nullptr);
            rates += drop.dropRate;
        }
        EXPECT_LE(rates, 100.0f) << "one item at most per kill";
    }
    // The tolerance accepts an average from 0.30 to 0.40 coins, so small changes to the drop table
    // do not break the test.
    EXPECT_NEAR(CoinsPerKill(EnemyType::Kokka), 0.35f, 0.05f);
    EXPECT_NEAR(CoinsPerKill(EnemyType::Infusoria), 0.35f, 0.05f);
    EXPECT_GT(CoinsPerKill(EnemyType::Kokka_Big), CoinsPerKill(EnemyType::Kokka));
    EXPECT_GT(CoinsPerKill(EnemyType::Infusoria_Big), CoinsPerKill(EnemyType::Infusoria));
    // Compared exactly, as a drop at 100% of a coin worth 5 computes to 5 without rounding.
    EXPECT_EQ(CoinsPerKill(EnemyType::Infusoria_Giant), 5.0f);

    // Every level pays for a few re-rolls; the campaign's later chapters pay more than its first.
    const std::vector<Level> played = InPlayingOrder();
    // Sums the first five and the last five played levels. With 21 levels the second condition
    // holds from index 16, so the last sum covers levels 17 to 21 and includes the finale.
    float firstChapter = 0;
    float lastChapter = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const float coins = Coins(played[i]);
        EXPECT_GE(coins, 8.0f) << played[i].name;
        if (i < kChapterLength) firstChapter += coins;
        if (i + kChapterLength >= played.size()) lastChapter += coins;
    }
    EXPECT_GT(lastChapter, 2 * firstChapter);
}

// First gathers the objects that really take part in play, either the enemy itself or each of its
// parts, then checks the bar's prefab and anchor on each of them.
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
        // The field refers to a component inside the bar's template, so the roots are compared to
        // prove it comes from HealthBar_Enemy and not from another prefab.
        EXPECT_EQ(&bar->transform().Root(), &Content::Instance().FindTemplate("HealthBar_Enemy").Root().transform());
        const auto anchor = GetField<Ref<Transform>>(enemy, "_healthBarTargetTransform");
        ASSERT_TRUE(anchor);
        const auto* body = enemy.GetComponent<SphereCollider>();
        ASSERT_NE(body, nullptr);
        // The collider's top is its centre height plus its radius: with a centre at 0.5 and a
        // radius of 0.5, the anchor must sit above 1.
        EXPECT_GT(anchor->LocalPosition().y, body->center.y + body->radius);
    }
}

// Runs the same checks over the three coin assets, reading the templates only. The worths 1, 3 and
// 5 feed the payout averages, so changing one also moves the results of the payout test.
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
        // Each renderer must be a cylinder, but a single one with the Coin material is enough to
        // count as gold.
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
    // Keeps a plain pointer to the pool, so the pool must live as long as this component is being
    // stepped.
    explicit EnemyStepper(EnemyPoolManager& pool) : _pool(&pool) {}
    // Checks the state on each step, so enemies stop moving as soon as the wave is completed and
    // the state leaves Game.
    void FixedUpdate() override {
        if (StateController::Instance().CurrentState() == GameState::Game) _pool->Move();
    }

private:
    EnemyPoolManager* _pool;
};

// Plays a wave end to end: bind the services, build the train, instantiate the level, connect the
// kill event, start the wave, then step the world until it ends. The expectations compare the
// kills with the wave's authored data.
TEST_F(LevelsContentTest, TheFirstWaveEndsAgainstAStandingTrainAndItsGermsLeaveCoins) {
    // A fixed seed makes random choices repeat from run to run, so the outcome does not vary
    // between runs.
    Random::InitState(11);
    // The state controller and the storage are process-wide, so they are reset here and again at
    // the end to keep tests independent.
    StateController::ResetForTests();
    LocalStorage::ResetForTests();
    LocalStorage::SetGameData(std::make_shared<GameData>());
    // Places two opposite pairs of walls. A wall 1 thick centred at x = 10.5 has its inner face at
    // 10, and the extra 2 in length closes the corners.
    for (const float side : {-1.0f, 1.0f}) {
        test::EnemyRig::Wall({side * (kArenaHalfWidth + 0.5f), 0, 0}, {1, 2, 2 * kArenaHalfLength + 2});
        test::EnemyRig::Wall({0, 0, side * (kArenaHalfLength + 0.5f)}, {2 * kArenaHalfWidth + 2, 2, 1});
    }
    auto& upperLeft = GameObject::Create("UpperLeft").transform();
    auto& lowerRight = GameObject::Create("LowerRight").transform();
    upperLeft.SetPosition({-kArenaHalfWidth, 0, kArenaHalfLength});
    lowerRight.SetPosition({kArenaHalfWidth, 0, -kArenaHalfLength});
    // The services are bound before the level is instantiated, because the container can only
    // supply what it already knows.
    DiContainer container;
    container.Bind(GameObject::Create("Arena").AddComponent<ArenaBorders>(upperLeft, lowerRight));
    container.Bind(GameObject::Create("Items").AddComponent<ObjectPoolController>());
    container.Bind(GameObject::Create("Coins").AddComponent<CoinHolder>());

    test::TrainRig train(kArenaHalfLength);
    auto& locomotive = *Content::Instance().FindTemplate("Locomotive_Ram").Instantiate().GetComponent<Locomotive>();
    locomotive.transform().SetPosition(kTrainStart);
    train.train->AddWagon(locomotive, -1);
    train.train->Init();
    // The train stands still and has to outlast the wave; the health check at the end confirms it
    // took no lasting damage.
    locomotive.ToggleGodMode();

    auto& runner = *container.Instantiate(Content::Instance().FindTemplate("Level_01")).GetComponent<LevelManager>();
    EnemyPoolManager& pool = *runner.PoolManager();
    pool.SetTarget(&locomotive.transform());
    pool.CreatePool();
    // The runner learns of kills through this subscription; the test makes the connection itself.
    // The lambda below counts the same event independently.
    pool.EnemyKilled.Add(&runner, &LevelManager::EnemyKilled);
    int kills = 0;
    pool.EnemyKilled.Add([&](Enemy&) { ++kills; });
    GameObject::Create("Steps").AddComponent<EnemyStepper>(pool);

    runner.StartWave();
    StateController::Instance().SetState(GameState::Game);
    // Gives the wave up to 180 simulated seconds in steps of 0.02, and looks at the state after
    // each whole second. If time runs out, the state is still Game and the next expectation fails.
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
    // Counts the worth of coins still on the floor, while `made` also includes inactive ones that
    // were collected. Each coin object was dropped at least once and is worth at least 1, so with
    // 6 objects the money plus the lying coins must reach 6; reuse only raises that sum.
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
