/*
 * Checks how a drop table is built from weights, how a kill draws from it, where a chest throws
 * its coins and how likely a pending reward is. Tables are compared as short strings of letters,
 * and ring positions relative to the chest. The reward chance is measured by repeating one seeded
 * kill thousands of times, with the spawner's state reset before each draw.
 */
#include "game/pickups/BoostSpawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/enemies/Enemy.h"
#include "game/pickups/Chest.h"
#include "engine/core/Random.h"
#include "tests/game/enemies/EnemyRig.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

// Only the addresses of these two count: Table tells entries apart by pointer, not by content.
const PoolableObjectData kA;
const PoolableObjectData kB;

// What a drop table holds: "A", "B" or "-" (nothing) per entry.
std::string Table(const BoostSpawner& spawner) {
    std::string table;
    for (const PoolableObjectData* data : spawner.randomList) table += data == &kA ? "A" : data == &kB ? "B" : "-";
    return table;
}

struct TableCase {
    const char* name;
    std::vector<std::vector<WeightedItem>> waves;
    const char* table;
};

class BoostSpawnerTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(BoostSpawnerTableTest, EachEntryRepeatsOncePerWholeNumberBelowItsWeightAndWavesAppend) {
    World world;
    auto& spawner = GameObject::Create("Drops").AddComponent<BoostSpawner>();
    // One call per wave on the same spawner, so entries of an earlier wave stay in front. A weight
    // of 2.5 gives three entries, for the whole numbers 0, 1 and 2 below it; a weight of 0 gives
    // none.
    for (const auto& wave : GetParam().waves) spawner.InitRandomList(wave);
    EXPECT_EQ(Table(spawner), GetParam().table);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, BoostSpawnerTableTest,
    ::testing::Values(TableCase{"WholeWeight", {{{3, &kA}}}, "AAA"}, TableCase{"FractionRoundsUp", {{{2.5f, &kA}}}, "AAA"},
                      TableCase{"ZeroWeight", {{{0, &kA}}}, ""},
                      TableCase{"EmptyEntryDropsNothing", {{{1, &kA}, {3, nullptr}}}, "A---"},
                      TableCase{"SecondWaveAppends", {{{1, &kA}, {3, nullptr}}, {{1, &kB}}}, "A---B"}),
    test::CaseName{});

TEST(BoostSpawnerTest, AnEmptyEntryDropsNothingOnAnyKill) {
    World world;
    auto& spawner = GameObject::Create("Drops").AddComponent<BoostSpawner>();
    ObjectPoolController& pool = GameObject::Create("Pool").AddComponent<ObjectPoolController>();
    spawner.objectPool = &pool;
    // Four entries without data fill the whole table, so whichever one a kill draws, nothing may
    // be spawned.
    spawner.InitRandomList({{4, nullptr}});
    auto& germ = GameObject::Create("Germ").AddComponent<Enemy>();
    // Counted after the pool and the germ exist, so that only objects made by the kills could
    // change the number.
    const std::size_t objects = world.ActiveScene().Objects().size();
    for (int kill = 0; kill < 20; ++kill) spawner.HandleEnemyKill(germ);
    EXPECT_EQ(world.ActiveScene().Objects().size(), objects);
    EXPECT_EQ(spawner.killedEnemies, 20);
}

struct RingCase {
    const char* name;
    int index;
    // Relative to the chest's centre.
    Vec3 target;
};

class ChestRingTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(ChestRingTest, FourCoinsGoRoundTheChestClockwiseFromPlusZ) {
    World world;
    auto& chest = GameObject::Create("Chest").AddComponent<Chest>();
    chest.transform().SetPosition({2, 0, 3});
    chest.count = 4;
    chest.radius = 1;
    // CoinTarget answers in world space, so the chest's position is taken off. Four coins stand 90
    // degrees apart: index 0 lies at +Z, index 1 at +X.
    const Vec3 target = chest.CoinTarget(GetParam().index) - Vec3(2, 0, 3);
    EXPECT_NEAR(Vec3::Distance(target, GetParam().target), 0.0f, 1e-5f) << target.x << " " << target.z;
}

INSTANTIATE_TEST_SUITE_P(Ring, ChestRingTest,
                         ::testing::Values(RingCase{"First", 0, {0, 0, 1}}, RingCase{"Second", 1, {1, 0, 0}},
                                           RingCase{"Third", 2, {0, 0, -1}}, RingCase{"Fourth", 3, {-1, 0, 0}}),
                         test::CaseName{});

struct RewardCase {
    const char* name;
    int pooled;  // germs of the level's enemy pool
    int kills;  // counting the one that may drop
    float weight;
    // Kills divided by pooled germs, plus weight divided by 100: 5 of 20 with weight 10 gives 0.25
    // + 0.10 = 0.35. With an empty pool the first part is 0, which leaves 0.10.
    double chance;
};

class RewardChanceTest : public ::testing::TestWithParam<RewardCase> {};

// The share of seeded kills that drop a pending reward, over many draws of the one random stream.
TEST_P(RewardChanceTest, AKillDropsThePendingRewardWithTheShareOfKillsPlusItsWeight) {
    const RewardCase& c = GetParam();
    World world;
    test::EnemyRig rig({{"data/twenty.json", "[{\"kind\": \"PoolDatabase\", \"name\": \"Pooled\", \"fields\": {\"poolData\": "
                                             "[{\"Type\": \"Kokka\", \"Prefab\": \"Germ\", \"Count\": " +
                                                 std::to_string(c.pooled) + "}]}}]"}});
    // The database has to be set before the pool is created from it; the assertion then confirms
    // that the germ count, the divisor of the chance, is the one of the case.
    rig.SetPoolDatabase("Pooled");
    rig.pool->CreatePool();
    ASSERT_EQ(rig.pool->InitWaveCount(), c.pooled);
    auto& spawner = GameObject::Create("Drops").AddComponent<BoostSpawner>();
    spawner.enemyPool = rig.pool;
    auto& germ = GameObject::Create("Germ").AddComponent<Enemy>();
    // A fixed seed gives the same draws on each run, so the measured share does not vary between
    // runs.
    Random::InitState(1);
    constexpr int kDraws = 4000;
    int drops = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        // A drop empties this list, so it is filled again before each draw. The kill count is set
        // one short because HandleEnemyKill adds the current kill itself.
        spawner.rewardItems = {{c.weight, nullptr}};
        spawner.killedEnemies = c.kills - 1;
        spawner.HandleEnemyKill(germ);
        drops += spawner.rewardItems.empty() ? 1 : 0;
    }
    // At a chance of 0.35, 4000 draws scatter by about 0.0075, so 0.03 is roughly four standard
    // deviations.
    EXPECT_NEAR(static_cast<double>(drops) / kDraws, c.chance, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Chances, RewardChanceTest,
                         ::testing::Values(RewardCase{"FiveOfTwentyKilledWeightTen", 20, 5, 10, 0.35},
                                           RewardCase{"FirstKillWeightTen", 20, 1, 10, 0.15},
                                           RewardCase{"EmptyPoolCountsNoKills", 0, 5, 10, 0.10},
                                           RewardCase{"EveryGermKilled", 20, 20, 0, 1.0},
                                           RewardCase{"FirstKillNoWeight", 20, 1, 0, 0.05}),
                         test::CaseName{});

}  // namespace
}  // namespace petri
