/*
 * Checks the animation curve that chain enemies accelerate along, then the plain and the upgraded
 * chain enemy. Worms come from the rig's pool, take damage through the usual calls, and the tests
 * read back their parts, speed, and the rig's lists of living and killed enemies. Part 0 is the
 * head, and the segments follow in order. Tests that need worms to move over time add a driver
 * object for the pool, since the others place the parts by hand and run no frames before checking
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/anim/AnimationCurve.h"
#include "game/modules/BulletRaycast.h"
#include "tests/game/enemies/PoolDriver.h"
#include "tests/game/enemies/RosterRig.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

using test::PoolDriver;
using test::RosterRig;
using test::SetField;

constexpr float kStep = 0.02f;

struct CurveCase {
    const char* name;
    float time;
    float value;
};

class CurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, IsLinearBetweenKeysAndFlatOutside) {
    // Rises from 1 to 3 over the first half, then stays level. At 0.25, half way between the first
    // two keys, the value is 2; at -1 and 2 the end keys hold.
    const AnimationCurve curve{{{0, 1}, {0.5f, 3}, {1, 3}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(GetParam().time), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Keys, CurveTest,
                         testing::Values(CurveCase{"Before", -1, 1}, CurveCase{"First", 0, 1},
                                         CurveCase{"Between", 0.25f, 2}, CurveCase{"Plateau", 0.75f, 3},
                                         CurveCase{"After", 2, 3}),
                         test::CaseName());

TEST(ChainEnemyTest, SpawningDetachesTheSegmentsAndMakesTheirCollidersIgnoreEachOther) {
    World world;
    RosterRig rig;
    // Keyed by enemy, because the test does not know which pooled worm the spawn will hand out.
    // The colliders must be added before spawning: afterwards Seg1 is no longer a child of the
    // head and Find would miss it.
    std::map<Enemy*, std::pair<Collider*, Collider*>> colliders;
    for (Enemy* pooled : rig.enemies.Instances(EnemyType::Worm))
        colliders[pooled] = {&pooled->gameObject().AddComponent<SphereCollider>(),
                             &pooled->transform().Find("Seg1")->gameObject().AddComponent<SphereCollider>()};
    auto& worm = rig.Spawn<ChainEnemy>(EnemyType::Worm, {1, 0, 2});
    ASSERT_EQ(worm.Parts().size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(worm.Parts()[i]->Parent(), nullptr);
        EXPECT_TRUE(worm.Parts()[i]->gameObject().ActiveSelf());
    }
    // The tail keeps its world position when it is detached, two units behind the head at z 2.
    EXPECT_TRUE(Vec3::Approximately(worm.Parts()[2]->Position(), {1, 0, 0}));
    const auto [head, segment] = colliders.at(&worm);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*head, *segment));
}

TEST(ChainEnemyTest, WeaponsAndNeighboursFindTheNearestSegmentWithTiesToTheHead) {
    World world;
    RosterRig rig;
    auto& worm = rig.Spawn<ChainEnemy>(EnemyType::Worm, {0, 0, 0});
    worm.Parts()[1]->SetPosition({0, 0, -1});
    worm.Parts()[2]->SetPosition({0, 0, -2});
    EXPECT_EQ(worm.GetClosestPointToTarget({0, 0, -5}), Vec3(0, 0, -2));
    // The target is 0.5 from the head at 0 and 0.5 from the segment at -1, so the earlier part
    // wins.
    EXPECT_EQ(worm.GetClosestPointToTarget({0, 0, -0.5f}), Vec3(0, 0, 0)) << "head and first segment tie";
    EXPECT_EQ(worm.GetAttackPosition(), Vec3(0, 0, 0));
    // A weapon at the tail picks the worm by its tail, not by its head six units away.
    auto& germ = rig.Spawn<MainEnemy>(EnemyType::Kokka, {4, 0, -2});
    // Measured from the weapon, the tail is 1.5 away and the germ 2.5, so the worm is nearest
    // through its tail.
    const Enemy* target = BulletRaycast::ClosestEnemy(rig.Living(), {1.5f, 0, -2}, 10.0f, 0.0f);
    EXPECT_EQ(target, &worm);
    (void)germ;
}

TEST(ChainEnemyTest, ATemplateWithoutSegmentsIsAChainOfItself) {
    World world;
    RosterRig rig;
    GameObject& object = GameObject::Create("Lone");
    auto& chain = object.AddComponent<ChainEnemy>();
    ASSERT_EQ(chain.Parts().size(), 1u);
    // The chain always has a part 0, so the nearest-point search has an answer even without
    // segments.
    EXPECT_EQ(chain.Parts()[0].Get(), &object.transform());
    object.transform().SetPosition({3, 0, 1});
    EXPECT_EQ(chain.GetClosestPointToTarget({9, 0, 9}), Vec3(3, 0, 1));
}

TEST(ChainEnemyTest, ReachesTheEndOfItsCurveAfterTheAccelerationTimeAndKeepsItInItsNextLife) {
    World world;
    RosterRig rig;
    GameObject::Create("Driver").AddComponent<PoolDriver>(*rig.enemies.pool);
    auto& worm = rig.Spawn<ChainEnemy>(EnemyType::Worm);
    world.RunFor(1.0, kStep);
    // Half way through the acceleration the speed is about half of the final 6. The tolerance
    // allows for the frame steps.
    EXPECT_NEAR(worm.Speed(), 3, 0.1f);
    world.RunFor(1.1, kStep);
    EXPECT_FLOAT_EQ(worm.Speed(), 6);
    worm.TakeDamage(100);
    EXPECT_FALSE(worm.gameObject().ActiveSelf());
    // Spawns twice so that the killed worm comes out again whichever order the pool uses; the
    // assertion below confirms it did.
    rig.Spawn<ChainEnemy>(EnemyType::Worm);
    rig.Spawn<ChainEnemy>(EnemyType::Worm);
    ASSERT_TRUE(worm.gameObject().ActiveSelf());
    world.RunFor(kStep * 1.5, kStep);
    // Speed is at the top right after respawning, so the time along the curve survives death. A
    // restart would show a speed near the bottom of the curve.
    EXPECT_FLOAT_EQ(worm.Speed(), 6);
}

TEST(ChainEnemyTest, DeathLeavesAStainPerSegmentThatFadesAndPutsTheSegmentsBackUnderTheHead) {
    World world;
    RosterRig rig;
    auto& worm = rig.Spawn<ChainEnemy>(EnemyType::Worm);
    // Borrows the Coin template as the stain, so stains can be counted by object name.
    SetField<ChainEnemy>(worm, "_diePrefab", Content::Instance().FindTemplate("Coin"));
    worm.TakeDamage(10);
    EXPECT_EQ(rig.killed, std::vector<Enemy*>{&worm});
    EXPECT_FALSE(rig.IsLiving(&worm));
    int stains = 0;
    for (const auto& object : world.ActiveScene().Objects()) stains += object->Name() == "Coin";
    // One for the head and one for each of the two segments, all made within the damage call,
    // before any frame runs.
    EXPECT_EQ(stains, 3);
    for (std::size_t i = 1; i < 3; ++i) {
        // Undoes the detaching done at spawn, so the segments go back to the pool with their head.
        EXPECT_EQ(worm.Parts()[i]->Parent(), &worm.transform());
        EXPECT_FALSE(worm.Parts()[i]->gameObject().ActiveSelf());
    }
    EXPECT_EQ(worm.transform().Parent(), rig.enemies.pool->PoolParent(EnemyType::Worm));
    world.RunFor(3.1, kStep);
    stains = 0;
    for (const auto& object : world.ActiveScene().Objects()) stains += object->Name() == "Coin";
    EXPECT_EQ(stains, 0);
    // Killed and spawned again, it can be killed again.
    auto& again = rig.Spawn<ChainEnemy>(EnemyType::Worm);
    rig.Spawn<ChainEnemy>(EnemyType::Worm).TakeDamage(10);
    again.TakeDamage(10);
    EXPECT_EQ(rig.killed.size(), 3u);
}

TEST(UpgradedChainEnemyTest, FourSegmentsOfAHundredNeedFourHundredInFourDeathsAndOneReport) {
    World world;
    RosterRig rig;
    auto& worm = rig.Spawn<UpgradedChainEnemy>(EnemyType::Worm_Big);
    std::vector<int> alive{worm.AliveParts()};
    for (int i = 0; i < 4; ++i) {
        // Each segment is worth 100 health: 60 leaves the count unchanged and 40 more takes one
        // segment. Health is then full again, until the fourth death takes the worm itself.
        worm.TakeDamage(60);
        EXPECT_EQ(worm.AliveParts(), alive.back()) << "60 is not a death";
        worm.TakeDamage(40);
        alive.push_back(worm.AliveParts());
        if (i < 3) {
            EXPECT_TRUE(rig.IsLiving(&worm));
            EXPECT_FLOAT_EQ(worm.Health(), 100);
        }
    }
    EXPECT_EQ(alive, (std::vector<int>{4, 3, 2, 1, 0}));
    // The first three deaths go unreported; a report for each would leave four entries here.
    EXPECT_EQ(rig.killed, std::vector<Enemy*>{&worm});
    EXPECT_FALSE(rig.IsLiving(&worm));
    EXPECT_FALSE(worm.gameObject().ActiveSelf());
    // Its next life has every segment again.
    EXPECT_EQ(rig.Spawn<UpgradedChainEnemy>(EnemyType::Worm_Big).AliveParts(), 4);
}

TEST(UpgradedChainEnemyTest, ADeathStepsEverySurvivingSegmentIntoThePlaceBehindIt) {
    World world;
    RosterRig rig;
    auto& worm = rig.Spawn<UpgradedChainEnemy>(EnemyType::Worm_Big);
    const auto& parts = worm.Parts();
    for (int i = 0; i < 4; ++i) parts[static_cast<std::size_t>(i)]->SetPosition({0, 0, -1.0f * static_cast<float>(i)});
    // Exactly one segment's health. The last part is switched off and the others step back one
    // place, so the head moves from 0 to -1 and part 2 takes the tail's place at -3.
    worm.TakeDamage(100);
    EXPECT_EQ(parts[0]->Position(), Vec3(0, 0, -1));
    EXPECT_EQ(parts[1]->Position(), Vec3(0, 0, -2));
    EXPECT_EQ(parts[2]->Position(), Vec3(0, 0, -3));
    EXPECT_FALSE(parts[3]->gameObject().ActiveSelf());
}

TEST(UpgradedChainEnemyTest, KillingEveryoneTakesOneSegmentPerCall) {
    World world;
    RosterRig rig;
    auto& worm = rig.Spawn<UpgradedChainEnemy>(EnemyType::Worm_Big);
    rig.enemies.pool->KillAllLivingEnemies();
    // The call counts as one death, so a full-length worm survives it with three parts and stays
    // on the living list.
    EXPECT_EQ(worm.AliveParts(), 3);
    EXPECT_TRUE(rig.IsLiving(&worm));
}

TEST(UpgradedChainEnemyTest, AHitThrowsItBackToTheStartOfItsCurve) {
    World world;
    RosterRig rig;
    GameObject::Create("Driver").AddComponent<PoolDriver>(*rig.enemies.pool);
    auto& worm = rig.Spawn<UpgradedChainEnemy>(EnemyType::Worm_Big);
    world.RunFor(1.1, kStep);
    EXPECT_FLOAT_EQ(worm.Speed(), 5);
    worm.TakeDamage(1);
    EXPECT_EQ(worm.time, 0);
    // Advances the curve by one step by hand: the speed starts at 2 and gains 3 per second, giving
    // 2.06 after 0.02 s. It also moves the time off zero, so the next check shows that extra
    // damage resets it too.
    worm.UpdateBehaviour();
    EXPECT_NEAR(worm.Speed(), 2 + 3 * kStep, 1e-4f);
    worm.TakeExtraDamage(1);
    EXPECT_EQ(worm.time, 0);
}

TEST(UpgradedChainEnemyTest, SegmentsTrailAtHalfASpacingAndCloseUpWhileTheHeadIsFrozen) {
    World world;
    RosterRig rig;
    GameObject::Create("Driver").AddComponent<PoolDriver>(*rig.enemies.pool);
    auto& worm = rig.Spawn<UpgradedChainEnemy>(EnemyType::Worm_Big, {0, 0, -5});
    world.RunFor(2, kStep);
    const auto& parts = worm.Parts();
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_LE(Vec3::Distance(parts[i]->Position(), parts[i - 1]->Position()), 1.2f * 1.41f + 1e-3f);
    // Pulls the tail 5 units away to give it a gap to close. The freeze of 10 s outlasts the 3 s
    // run, so the head stays put while the gaps settle at 0.6, half of the 1.2 spacing.
    parts[3]->SetPosition(parts[2]->Position() - Vec3{0, 0, 5});
    worm.Freeze(10, Color::White());
    const Vec3 head = parts[0]->Position();
    world.RunFor(3, kStep);
    EXPECT_EQ(parts[0]->Position(), head);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(Vec3::Distance(parts[i]->Position(), parts[i - 1]->Position()), 0.6f, 0.05f);
}

}  // namespace
}  // namespace petri
