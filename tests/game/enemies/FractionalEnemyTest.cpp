/*
 * Exercises a chained enemy whose controller, when spawned, puts its three parts into play as
 * enemies of their own, and whose parts release three worms each on death. The pool's living list,
 * the reports of kills and the level's wave count must stay in step through this, so the tests
 * trace all three. A part has 10 health, which is why damage of 10 kills it. Killing parts brings
 * new enemies into play, so clearing the field can take more than one pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/enemies/DataWave.h"
#include "tests/game/enemies/PoolDriver.h"
#include "tests/game/enemies/RosterRig.h"

namespace petri {
namespace {

using test::PoolDriver;
using test::RosterRig;

constexpr float kStep = 0.02f;

// Returns plain pointers in chain order, leader first, so a test can still name the parts after
// they have died and left the controller's living parts.
std::vector<PartEnemy*> PartsOf(const FractionalEnemyController& controller) {
    std::vector<PartEnemy*> parts;
    for (const auto& part : controller.EnemyParts()) parts.push_back(part.Get());
    return parts;
}

TEST(FractionalEnemyTest, SpawningHandsThePartsToThePoolAndAddsPartsAndWormsToTheWave) {
    World world;
    RosterRig rig;
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant, {2, 0, 3});
    // Three parts, each counted with its three worms, add 12. The spawn was not announced here, so
    // the controller's own report takes the count from 12 to 11.
    EXPECT_EQ(rig.level->WaveEnemyCount(), 3 * (3 + 1) - 1) << "12 added, the controller reported once";
    EXPECT_EQ(rig.killed, std::vector<Enemy*>{&giant});
    const auto parts = PartsOf(giant);
    EXPECT_EQ(rig.Living(), std::vector<Enemy*>(parts.begin(), parts.end())) << "the controller is not in play";
    EXPECT_TRUE(parts[0]->IsLeader());
    EXPECT_FALSE(parts[1]->IsLeader());
    // The head side is the part in front, the tail side the one behind.
    EXPECT_EQ(parts[1]->TargetHead(), parts[0]);
    EXPECT_EQ(parts[1]->TargetTail(), parts[2]);
    EXPECT_EQ(parts[0]->parts.size(), 3u);
    // Even the last part keeps the chased head as its target and is not aimed at the part before
    // it.
    EXPECT_EQ(parts[2]->Target(), rig.enemies.head);
}

TEST(FractionalEnemyTest, EveryPartAndWormIsReportedOnceAndTheWaveCountComesBack) {
    World world;
    RosterRig rig;
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant);
    const auto parts = PartsOf(giant);
    // The controller was already reported at the spawn; clearing leaves just the deaths of the
    // parts.
    rig.killed.clear();
    const int countAfterSpawn = rig.level->WaveEnemyCount();
    for (PartEnemy* part : parts) {
        part->TakeDamage(10);
        EXPECT_FALSE(rig.IsLiving(part));
        EXPECT_EQ(std::count(giant.LivingParts().begin(), giant.LivingParts().end(), part), 0);
    }
    EXPECT_EQ(rig.Living(EnemyType::Worm), 9);
    EXPECT_EQ(rig.Living(EnemyType::Worm_Giant), 0) << "only enemies in play stay listed";
    // The last death is reported under the controller, so three parts still give three reports and
    // the controller goes back to its holder.
    EXPECT_EQ(rig.killed, (std::vector<Enemy*>{parts[0], parts[1], &giant}));
    EXPECT_FALSE(giant.gameObject().ActiveSelf());
    EXPECT_EQ(giant.transform().Parent(), rig.enemies.pool->PoolParent(EnemyType::Worm_Giant));
    rig.enemies.pool->KillAllLivingEnemies();
    // This ends at 11 - 3 - 9 = -1, because no announcement of the spawn was made here. The next
    // test makes it and ends at 0.
    EXPECT_EQ(rig.level->WaveEnemyCount(), countAfterSpawn - 3 - 9);
    EXPECT_TRUE(rig.Living().empty());
}

TEST(FractionalEnemyTest, TheWaveCountReturnsToWhereItWasBeforeTheSpawnWasAnnounced) {
    World world;
    RosterRig rig;
    rig.level->AddEnemies(1);  // the wave's announcement of the spawn
    rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant);
    // Dying parts release worms while the pass runs, so passes are repeated until nobody is left.
    rig.enemies.pool->KillAllLivingEnemies();
    while (!rig.Living().empty()) rig.enemies.pool->KillAllLivingEnemies();
    // The whole sum: 1 announced + 12 added - 1 controller - 3 parts - 9 worms = 0.
    EXPECT_EQ(rig.level->WaveEnemyCount(), 0);
}

TEST(FractionalEnemyTest, ItsPartsAndWormsCountAsActiveSoTheWaveClockWaitsForThem) {
    World world;
    RosterRig rig;
    DataWave wave;
    DataSpawn giant;
    giant.DataEnemies = {DataEnemy{EnemyType::Worm_Giant, 1}};
    DataSpawn later;
    // Far enough away that a jump of the clock would be plain to see in the wave time.
    later.Delay = 30;
    later.DataEnemies = {DataEnemy{EnemyType::Kokka, 1}};
    wave.DataSpawns = {giant, later};
    // The level gets a pointer to the local wave, which therefore has to outlive the run.
    test::SetField(*rig.level, "_dataWaves", std::vector<const DataWave*>{&wave});
    rig.level->StartWave();
    world.RunFrames(3, kStep);
    ASSERT_EQ(rig.Living().size(), 3u) << "the three parts are in play";
    EXPECT_EQ(rig.level->ActiveEnemyCount(), 3 * (3 + 1)) << "three parts and the nine worms they will release";

    rig.Living().front()->TakeDamage(10);
    world.RunFrames(10, kStep);
    // The three worms were counted with their part from the start, so their release adds nothing
    // and the death takes off one: 12 - 1 = 11.
    EXPECT_EQ(rig.level->ActiveEnemyCount(), 3 * (3 + 1) - 1) << "the leader is dead, its worms are out";
    EXPECT_LT(rig.level->WaveTime(), 1.0f) << "germs are alive: the later spawn is not pulled in";
    EXPECT_EQ(rig.Living(EnemyType::Kokka), 0);

    while (!rig.Living().empty()) rig.enemies.pool->KillAllLivingEnemies();
    EXPECT_EQ(rig.level->ActiveEnemyCount(), 0);
    EXPECT_EQ(rig.level->WaveEnemyCount(), 1) << "only the later spawn's germ is left";
}

TEST(FractionalEnemyTest, KillingTheLeaderHandsTheLeadAndOnlyALeaderCanBePushed) {
    World world;
    RosterRig rig;
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant);
    const auto parts = PartsOf(giant);
    parts[2]->Push({0, 0, 10}, 3);
    EXPECT_FALSE(parts[2]->IsStopped()) << "a follower ignores pushes";
    parts[0]->TakeDamage(10);
    EXPECT_TRUE(parts[1]->IsLeader());
    // The new leader's chain holds itself and the one follower that is left.
    EXPECT_EQ(parts[1]->parts.size(), 2u);
    parts[1]->Push({0, 0, 10}, 3);
    EXPECT_TRUE(parts[1]->IsStopped());
}

TEST(FractionalEnemyTest, AHitOfNothingStillFlashes) {
    World world;
    RosterRig rig;
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant);
    PartEnemy& part = *PartsOf(giant)[0];
    auto& renderer = part.gameObject().AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>("Own"));
    auto* blink = part.GetComponent<Blink>();
    blink->Awake();
    blink->OnEnable();
    const auto own = renderer.sharedMaterial();
    // Zero damage has to change the material while the health stays at 10.
    part.TakeDamage(0);
    EXPECT_NE(renderer.sharedMaterial(), own);
    EXPECT_FLOAT_EQ(part.Health(), 10);
}

TEST(FractionalEnemyTest, ReleasedWormsAppearAtTheDeadPartAndGrowInOverASecond) {
    World world;
    RosterRig rig;
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant, {0, 0, 0});
    world.RunFor(1.1, kStep);  // grown in
    PartEnemy& part = *PartsOf(giant)[1];
    // Moved away from its place in the chain, so that worms released at the controller's position
    // would fail the check.
    part.transform().SetPosition({3, 0, 4});
    part.TakeDamage(10);
    std::vector<Enemy*> worms;
    for (Enemy* enemy : rig.Living())
        if (enemy->Type() == EnemyType::Worm) worms.push_back(enemy);
    ASSERT_EQ(worms.size(), 3u);
    for (Enemy* worm : worms) EXPECT_TRUE(Vec3::Approximately(worm->transform().Position(), {3, 0, 4}));
    // After 0.1 s the worms are still small; the next run brings the total to 1.05 s, just past
    // the one second growth.
    world.RunFor(0.1, kStep);
    EXPECT_LT(worms[0]->transform().LocalScale().x, 0.9f);
    world.RunFor(0.95, kStep);
    EXPECT_FLOAT_EQ(worms[0]->transform().LocalScale().x, 1.0f);
}

TEST(FractionalEnemyTest, ADeadPartGoesBackToItsPlaceInTheControllerAndTheNextLifeStartsThere) {
    World world;
    RosterRig rig;
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant, {5, 0, 5});
    world.RunFor(1.1, kStep);
    for (PartEnemy* part : PartsOf(giant)) {
        // Every part dies far from its place, so one that was not put back would start the next
        // life in the wrong spot.
        part->transform().SetPosition({-8, 0, -8});
        part->TakeDamage(10);
    }
    // Clears the worms of the first life, then the spawn below reuses the same controller.
    rig.enemies.pool->KillAllLivingEnemies();
    auto& again = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant, {-3, 0, 6});
    ASSERT_EQ(&again, &giant);
    world.RunFor(1.1, kStep);
    // The third part belongs 4 units behind the controller: 6 - 4 = 2 on z.
    EXPECT_TRUE(Vec3::Approximately(PartsOf(again)[2]->transform().Position(), {-3, 0, 2}));
    // The parts are listed under the controller's type, hence three of them.
    EXPECT_EQ(rig.Living(EnemyType::Worm_Giant), 3);
}

TEST(FractionalEnemyTest, ALeaderNeverAvoidsItsOwnChainAndDragsItAlong) {
    World world;
    RosterRig rig;
    GameObject::Create("Driver").AddComponent<PoolDriver>(*rig.enemies.pool);
    auto& giant = rig.Spawn<FractionalEnemyController>(EnemyType::Worm_Giant, {0, 0, 0});
    const auto parts = PartsOf(giant);
    // Its own second part stands well within the avoidance range.
    EXPECT_EQ(rig.Living().front(), parts[0]);
    parts[0]->transform().SetPosition({0, 0, 0});
    parts[1]->transform().SetPosition({0.5f, 0, -0.5f});
    const Quat heading = parts[0]->transform().Rotation();
    // The target lies along the heading already, so a turn could come only from avoiding something
    // nearby.
    rig.enemies.head->SetPosition({0, 0, 15});  // straight ahead: no turn needed
    world.RunFor(kStep * 1.5, kStep);
    EXPECT_TRUE(Quat::Angle(parts[0]->transform().Rotation(), heading) < 0.5f) << "no avoidance of its own part";
    world.RunFor(2, kStep);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_LT(Vec3::Distance(parts[i]->transform().Position(), parts[i - 1]->transform().Position()), 2.0f);
    // A follower answers for the whole chain.
    const Vec3 middle = parts[1]->transform().Position();
    // The point asked for is the middle part's position, yet the last part is questioned: it gives
    // back that point and not its own place.
    EXPECT_EQ(parts[2]->GetClosestPointToTarget(middle), middle);
}

}  // namespace
}  // namespace petri
