/*
 * Exercises how the enemy pool manager builds, hands out, reuses, grows and damages pooled
 * instances, and what its list of living enemies holds afterwards. A World has to exist before the
 * rig, because the rig creates game objects in its constructor. EnemyRig::Spawn creates the pools
 * on first use, so tests that look at parked instances or ask for a missing type before any spawn
 * call CreatePool themselves. Killing an enemy takes it off the living list and makes its instance
 * available to a later spawn, which the reuse tests depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/enemies/EnemyPool.h"
#include "support/CaseName.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyRig;

TEST(EnemyPoolTest, CreatePoolMakesEachTypesInstancesParkedUnderAHolderNamedAfterIt) {
    World world;
    EnemyRig rig;
    rig.pool->CreatePool();
    // The count sums the rig's pool data: 3 Kokka and 2 Infusoria make 5.
    EXPECT_EQ(rig.pool->InitWaveCount(), 5);
    Transform* holder = rig.pool->PoolParent(EnemyType::Kokka);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject().Name(), "Kokka");
    EXPECT_EQ(holder->Parent(), &rig.pool->transform());
    EXPECT_EQ(rig.pool->PoolParent(EnemyType::Infusoria)->gameObject().Name(), "Infusoria");
    const auto kokka = rig.Instances(EnemyType::Kokka);
    ASSERT_EQ(kokka.size(), 3u);
    for (Enemy* enemy : kokka) {
        EXPECT_FALSE(enemy->gameObject().ActiveSelf());
        EXPECT_EQ(enemy->transform().Parent(), holder);
        // A parked instance already has the full 20 health of its template, before any spawn.
        EXPECT_EQ(enemy->Health(), 20.0f);
        EXPECT_EQ(enemy->arenaBorders, rig.arena) << "injected";
        EXPECT_EQ(enemy->objectPool, rig.items);
    }
    EXPECT_TRUE(rig.pool->IsTypeExists(EnemyType::Infusoria));
    // The rig's database has no Worm entry, which also makes Worm the type for the missing-pool
    // test below.
    EXPECT_FALSE(rig.pool->IsTypeExists(EnemyType::Worm));
}

TEST(EnemyPoolTest, ASpawnedEnemyIsPlacedDetachedTargetedListedAndActive) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({4, 0, 5});
    EXPECT_TRUE(enemy.gameObject().ActiveSelf());
    EXPECT_EQ(enemy.transform().Parent(), nullptr);
    EXPECT_EQ(enemy.transform().Position(), Vec3(4, 0, 5));
    EXPECT_EQ(enemy.Target(), rig.head);
    ASSERT_EQ(rig.pool->LivingEnemies().size(), 1u);
    EXPECT_EQ(rig.pool->LivingEnemies()[0], &enemy);
    EXPECT_FALSE(enemy.isSummoned);
    // The rig's Spawn passes false for the last argument, so a summoned enemy has to be asked of
    // the manager directly.
    Enemy* summoned = rig.pool->PoolEnemy(EnemyType::Kokka, {0, 0, 0}, 0.2f, true);
    ASSERT_NE(summoned, nullptr);
    EXPECT_TRUE(summoned->isSummoned);
}

TEST(EnemyPoolTest, InstancesAreReusedInTurnAfterTheOneHandedOutLast) {
    World world;
    EnemyRig rig;
    rig.pool->CreatePool();
    const auto instances = rig.Instances(EnemyType::Kokka);
    // A bare pool is filled by hand so that the index and the active instances can be set exactly.
    // The index marks the instance handed out last, so with 1 stored the search tries 2 next, then
    // wraps to 0.
    EnemyPool pool;
    pool.enemies = instances;
    pool.currentIndex = 1;
    instances[1]->Activate();
    EXPECT_EQ(pool.GetEnemy(), instances[2]);
    instances[2]->Activate();
    EXPECT_EQ(pool.GetEnemy(), instances[0]);
    EXPECT_EQ(pool.currentIndex, 0);
    instances[0]->Activate();
    // The pool itself reports that it has run out with null. Growing is left to the manager, as
    // the next test shows.
    EXPECT_EQ(pool.GetEnemy(), nullptr) << "every instance in play";
    EXPECT_EQ(EnemyPool().GetEnemy(), nullptr);
}

TEST(EnemyPoolTest, AFullPoolGrowsByOneInstanceThatIsHandedOutAndInitWaveCountStays) {
    World world;
    EnemyRig rig;
    std::vector<Enemy*> spawned;
    // Three spawns use up the Kokka count of 3, so the fourth has no free instance and forces the
    // growth.
    for (int i = 0; i < 3; ++i) spawned.push_back(&rig.Spawn({0, 0, static_cast<float>(i)}));
    Enemy& fourth = rig.Spawn({5, 0, 0});
    EXPECT_EQ(rig.Instances(EnemyType::Kokka).size(), 4u);
    for (Enemy* enemy : spawned) EXPECT_NE(enemy, &fourth);
    // Six instances exist now, 4 Kokka and 2 Infusoria, but the count keeps the 5 of the pool
    // data.
    EXPECT_EQ(rig.pool->InitWaveCount(), 5);
    EXPECT_EQ(fourth.Type(), EnemyType::Kokka);
    EXPECT_EQ(rig.pool->LivingEnemies().size(), 4u);
    // After the growth the search starts over from the first instance.
    spawned[0]->TakeDamage(100);
    // Damage of 100 against 20 health parks the first instance, so it is the one free instance
    // when the search restarts.
    EXPECT_EQ(&rig.Spawn({0, 0, 0}), spawned[0]);
}

TEST(EnemyPoolTest, ATypeWithNoPoolSpawnsNothingAndSaysSo) {
    World world;
    EnemyRig rig;
    rig.pool->CreatePool();
    LogCapture log;
    // The pool exists for other types here, so the null result and the message come from the
    // missing Worm entry alone.
    EXPECT_EQ(rig.pool->PoolEnemy(EnemyType::Worm, {0, 0, 0}, 1, false), nullptr);
    EXPECT_TRUE(log.Contains("Pool data of type Worm not found"));
    EXPECT_TRUE(rig.pool->LivingEnemies().empty());
}

TEST(EnemyPoolTest, APoolTargetLiesAtTheRadiusInTheCompassDirectionAtTheTargetsHeight) {
    World world;
    EnemyRig rig;
    rig.head->SetPosition({0, 0, 0});
    // The angle is measured from +z towards +x: 0 gives (0, 0, 10) and 90 gives (10, 0, 0) at
    // radius 10.
    EXPECT_TRUE(Vec3::Approximately(rig.pool->GetPoolTarget(90, 10), {10, 0, 0}, 1e-4f));
    EXPECT_TRUE(Vec3::Approximately(rig.pool->GetPoolTarget(0, 10), {0, 0, 10}, 1e-4f));
    rig.head->SetPosition({1, 2, 3});
    // At 180 the point lies straight back along z: 3 - 4 = -1, while x and the height 2 are the
    // target's own.
    EXPECT_TRUE(Vec3::Approximately(rig.pool->GetPoolTarget(180, 4), {1, 2, -1}, 1e-4f));
}

struct ScaleInCase {
    const char* name;
    float frequency;
    // Expected time to full size, the smaller of the frequency and one second.
    float seconds;
};

class EnemyScaleInTest : public ::testing::TestWithParam<ScaleInCase> {};

TEST_P(EnemyScaleInTest, AnEnemyGrowsInOverTheSpawnIntervalAtMostOneSecond) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0}, EnemyType::Kokka, GetParam().frequency);
    EXPECT_EQ(enemy.transform().LocalScale(), Vec3::Zero());
    // The first run ends at nine tenths of the growth. Frames of 0.005 s keep the shortest case,
    // 0.2 s in all, finely enough divided to tell unfinished from finished.
    world.RunFor(GetParam().seconds * 0.9, 0.005);
    EXPECT_GT(std::abs(enemy.transform().LocalScale().x - 1.0f), 1e-3f) << "still growing";
    // The two runs add up to the growth time plus 0.02 s, a margin of four frames for rounding.
    world.RunFor(GetParam().seconds * 0.1 + 0.02, 0.005);
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().LocalScale(), Vec3::One(), 1e-5f));
}

INSTANTIATE_TEST_SUITE_P(Intervals, EnemyScaleInTest,
                         ::testing::Values(ScaleInCase{"LongIntervalCappedAtOneSecond", 3.0f, 1.0f},
                                           ScaleInCase{"ShortInterval", 0.2f, 0.2f},
                                           ScaleInCase{"OneSecondInterval", 1.0f, 1.0f}),
                         test::CaseName());

TEST(EnemyPoolTest, ASpawnStopsTweensLeftOnAReusedInstance) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0}, EnemyType::Kokka, 1.0f);
    // The kill right after the push leaves a one second growth and a two second spin unfinished on
    // the instance.
    enemy.Push({-1, 0, 0}, 4);  // a spin tween as well
    enemy.TakeDamage(100);
    // These two take the other Kokka instances, so the search wraps round and the third spawn gets
    // the killed one back.
    rig.Spawn({1, 0, 0});
    rig.Spawn({2, 0, 0});
    ASSERT_EQ(&rig.Spawn({3, 0, 0}, EnemyType::Kokka, 0.1f), &enemy);
    // Read after the spawn, since the rig's Spawn resets the rotation.
    const Quat heading = enemy.transform().Rotation();
    // Half a second is past the new growth of 0.1 s but inside the old growth and spin, so a
    // leftover tween would still show in the rotation or the scale.
    world.RunFor(0.5, 0.02);
    EXPECT_EQ(enemy.transform().Rotation(), heading) << "the old spin does not go on";
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().LocalScale(), Vec3::One(), 1e-5f));
}

TEST(EnemyPoolTest, BulkDamageWalksFromTheLastLivingEnemyAndMissesNone) {
    World world;
    EnemyRig rig;
    std::vector<Enemy*> order;
    for (int i = 0; i < 3; ++i) rig.Spawn({static_cast<float>(i), 0, 0});
    rig.Spawn({10, 0, 0}, EnemyType::Infusoria);
    rig.pool->EnemyKilled.Add([&](Enemy& enemy) { order.push_back(&enemy); });
    // A copy, because the kill empties the manager's own list and the expected order is read from
    // it afterwards.
    const std::vector<Enemy*> living = rig.pool->LivingEnemies();
    rig.pool->KillAllLivingEnemies();
    EXPECT_TRUE(rig.pool->LivingEnemies().empty());
    // Going from the back, the removal of a killed enemy cannot shift one that is still to be
    // visited.
    EXPECT_EQ(order, (std::vector<Enemy*>{living[3], living[2], living[1], living[0]}));
}

TEST(EnemyPoolTest, ZoneDamageHitsOnlyTheEnemiesTheTestPicks) {
    World world;
    EnemyRig rig;
    Enemy& inside = rig.Spawn({1, 0, 0});
    Enemy& outside = rig.Spawn({15, 0, 0});
    // With no offset the limit is x = 10, so the enemy at 1 is spared and the one at 15 is hit.
    const auto beyond10 = [](Vec3 p, float offset) { return p.x > 10 + offset; };
    rig.pool->DealDamageToEnemies(beyond10, 5);
    EXPECT_EQ(inside.Health(), 20.0f);
    EXPECT_EQ(outside.Health(), 15.0f);
    rig.pool->DealPercentageDamageToEnemies(beyond10, 0.5f);
    // The share is taken of the maximum health and not of what is left: 15 - 0.5 * 20 = 5.
    EXPECT_EQ(outside.Health(), 5.0f);
}

TEST(EnemyPoolTest, RemovingSilentlyStillTellsTheListeners) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    int told = 0;
    rig.pool->EnemyKilled.Add([&](Enemy&) { ++told; });
    rig.pool->RemoveSilently(enemy);
    // Listeners such as the wave counters still learn of the removal, and exactly once.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(rig.pool->LivingEnemies().empty());
}

}  // namespace
}  // namespace petri
