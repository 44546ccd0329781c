/*
 * Tests enemies that stop to summon germs, and the mother that also strikes nearby wagons with a
 * wave attack. Hits or elapsed time start a summon, and the tests then run the World to just
 * before and just after each expected moment. Both actions hold the speed at 0 while they last, so
 * much of the checking concerns how they overlap and whether the walking speed of 5 returns. All
 * times and thresholds follow from the templates in RosterRig, where these enemies have 100
 * health.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/train/Wagon.h"
#include "tests/game/enemies/RosterRig.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

using test::RosterRig;

constexpr double kStep = 0.02;

// The summoners have types of their own, so only the germs they called in are counted.
int Summoned(const RosterRig& rig) { return rig.Living(EnemyType::Kokka); }

struct HealthLossCase {
    const char* name;
    // Needs one entry in summoned for each hit; those entries are running totals and not the
    // number added by that hit.
    std::vector<float> hits;
    // Germs called in after each hit.
    std::vector<int> summoned;
};

class SummonerHealthLossTest : public testing::TestWithParam<HealthLossCase> {};

TEST_P(SummonerHealthLossTest, SummonsOncePerHitThatCrossesTheNextQuarter) {
    World world;
    RosterRig rig;
    auto& summoner = rig.Spawn<Summoner>(EnemyType::Kokka_Mother);
    std::vector<int> seen;
    for (float hit : GetParam().hits) {
        summoner.TakeDamage(hit);
        world.RunFor(2.1, kStep);  // the summon's opening delay has passed
        seen.push_back(Summoned(rig));
    }
    EXPECT_EQ(seen, GetParam().summoned);
}

// The thresholds stay at 75, 50 and 25 wherever a hit lands. After 24, 25 and 25 the health is 76,
// 51 and 26, which crosses nothing, then 75, then 50. A hit of 60 leaves 40 and passes two
// thresholds but summons once; the next hit, to 39, is already below 50 and brings the second.
INSTANTIATE_TEST_SUITE_P(
    Quarters, SummonerHealthLossTest,
    testing::Values(HealthLossCase{"At75And50And25", {25, 25, 25}, {1, 2, 3}},
                    HealthLossCase{"JustAbove", {24, 25, 25}, {0, 1, 2}},
                    HealthLossCase{"OneHitPastTwoQuartersSummonsOnce", {60, 1}, {1, 2}},
                    HealthLossCase{"AKillingHitNever", {100}, {0}},
                    HealthLossCase{"AKillAfterASummon", {30, 70}, {1, 1}}),
    test::CaseName());

TEST(SummonerTest, StandsStillForTheSummonsDelayThenWalksAtItsOwnSpeedAgain) {
    World world;
    RosterRig rig;
    auto& summoner = rig.Spawn<Summoner>(EnemyType::Kokka_Mother);
    summoner.TakeDamage(30);
    EXPECT_TRUE(summoner.IsSummoning());
    EXPECT_FLOAT_EQ(summoner.Speed(), 0);
    // The pause is the template's Delay of 0 plus its EnemySpawnDelay of 2 s, checked at 1.9 s and
    // again at 2.1 s.
    world.RunFor(1.9, kStep);
    EXPECT_FLOAT_EQ(summoner.Speed(), 0);
    world.RunFor(0.2, kStep);
    EXPECT_FALSE(summoner.IsSummoning());
    EXPECT_FLOAT_EQ(summoner.Speed(), 5);
    EXPECT_EQ(rig.level->SummonedEnemiesCount(), 1);
    // The newest living enemy is last in the list, so this is the germ and not the summoner.
    EXPECT_TRUE(rig.enemies.pool->LivingEnemies().back()->isSummoned);
}

TEST(SummonerTest, ASummonerKilledDuringItsPauseWalksNormallyInItsNextLife) {
    World world;
    RosterRig rig;
    auto& summoner = rig.Spawn<Summoner>(EnemyType::Kokka_Mother);
    summoner.TakeDamage(30);
    summoner.TakeDamage(70);
    EXPECT_FALSE(summoner.gameObject().ActiveSelf());
    auto& again = rig.Spawn<Summoner>(EnemyType::Kokka_Mother);
    // The pool holds one instance of this type. The test depends on getting it back, since only a
    // reused instance could carry over state from the interrupted pause.
    ASSERT_EQ(&again, &summoner);
    EXPECT_FALSE(again.IsSummoning());
    EXPECT_FLOAT_EQ(again.Speed(), 5);
    // Longer than the 2 s pause, so anything still scheduled from the first life would have taken
    // effect by now.
    world.RunFor(3, kStep);
    EXPECT_FLOAT_EQ(again.Speed(), 5);
}

// The cooldown is 3 s and the pause 0.5 + 1 = 1.5 s. The first summon thus runs from 3 to 4.5 s
// and the second starts at 7.5 s. The counts are read at 4.6, 7.4 and 8.8 s, and the kill at 8.8 s
// falls inside the second pause.
TEST(SummonerTest, OnCooldownItSummonsEveryCooldownPlusPauseAndStartsAfreshEachLife) {
    World world;
    RosterRig rig;
    auto& summoner = rig.Spawn<Summoner>(EnemyType::Infusoria_Giant_M);
    world.RunFor(2.9, kStep);
    EXPECT_FALSE(summoner.IsSummoning());
    world.RunFor(0.2, kStep);
    EXPECT_TRUE(summoner.IsSummoning()) << "at 3 s";
    world.RunFor(1.5, kStep);
    EXPECT_FALSE(summoner.IsSummoning()) << "the pause is 1.5 s";
    EXPECT_EQ(Summoned(rig), 1);
    world.RunFor(2.8, kStep);
    EXPECT_EQ(Summoned(rig), 1);
    world.RunFor(1.4, kStep);
    EXPECT_EQ(Summoned(rig), 2) << "the second summon 4.5 s after the first";
    summoner.TakeDamage(100);
    rig.Spawn<Summoner>(EnemyType::Infusoria_Giant_M);
    world.RunFor(2.9, kStep);
    EXPECT_FALSE(summoner.IsSummoning()) << "a new life waits a whole cooldown";
}

// A still wagon of 100 health with one collider.
Wagon& StillWagon(Vec3 position) {
    GameObject& object = GameObject::Create("Wagon");
    object.transform().SetPosition(position);
    auto& wagon = object.AddComponent<Wagon>();
    object.AddComponent<SphereCollider>().radius = 0.5f;
    return wagon;
}

TEST(KokkaMotherTest, AWaveAttackStrikesWagonsInItsRadiusAtOneSecondAndEndsAtOnePointTwo) {
    World world;
    RosterRig rig;
    auto& mother = rig.Spawn<KokkaMother>(EnemyType::Kokka_Mother_M);
    // With a collider radius of 0.5 the near wagon spans 2.5 to 3.5 units from the mother, inside
    // the wave radius of 5, while the far one begins at 7.5.
    Wagon& near = StillWagon({3, 0, 0});
    Wagon& far = StillWagon({8, 0, 0});
    const float nearHealth = near.Health();
    const float farHealth = far.Health();
    // Exactly a fifth of the 100 health, enough to start the attack. Health is then read at 0.98
    // and 1.02 s, on either side of the strike.
    mother.TakeDamage(20);
    EXPECT_TRUE(mother.IsWaveAttacking());
    EXPECT_FLOAT_EQ(mother.Speed(), 0);
    world.RunFor(0.98, kStep);
    EXPECT_FLOAT_EQ(near.Health(), nearHealth);
    world.RunFor(0.04, kStep);
    EXPECT_FLOAT_EQ(near.Health(), nearHealth - 7);
    EXPECT_FLOAT_EQ(far.Health(), farHealth);
    EXPECT_TRUE(mother.IsWaveAttacking());
    world.RunFor(0.2, kStep);
    EXPECT_FALSE(mother.IsWaveAttacking());
    EXPECT_FLOAT_EQ(mother.Speed(), 5);
}

struct WaveCase {
    const char* name;
    std::vector<float> hits;
    int waves;
};

class KokkaMotherWaveTest : public testing::TestWithParam<WaveCase> {};

TEST_P(KokkaMotherWaveTest, AttacksAfterAFifthLostSinceTheLastWaveButNotDuringOne) {
    World world;
    RosterRig rig;
    auto& mother = rig.Spawn<KokkaMother>(EnemyType::Kokka_Mother_M);
    int waves = 0;
    for (float hit : GetParam().hits) {
        const bool before = mother.IsWaveAttacking();
        mother.TakeDamage(hit);
        // Counts only attacks that begin with this hit; one that was already running adds nothing.
        waves += !before && mother.IsWaveAttacking();
        // Much shorter than the 1.2 s attack, so in the case {20, 25} the second hit arrives while
        // the first attack still runs. In {10, 10} no attack is running yet, and the two losses
        // add up to the needed 20.
        world.RunFor(0.1, kStep);
    }
    EXPECT_EQ(waves, GetParam().waves);
}

INSTANTIATE_TEST_SUITE_P(Fifths, KokkaMotherWaveTest,
                         testing::Values(WaveCase{"Short", {19}, 0}, WaveCase{"Exact", {20}, 1},
                                         WaveCase{"InTwoHits", {10, 10}, 1},
                                         WaveCase{"NoneWhileOneRuns", {20, 25}, 1}),
                         test::CaseName());

TEST(KokkaMotherTest, ASummonPauseOverlappingAWaveAttackEndsInWalkingNotStandingForever) {
    World world;
    RosterRig rig;
    Enemy* pooled = rig.enemies.Instances(EnemyType::Kokka_Mother_M).front();
    // Set on the pooled instance before Spawn, so the new life begins with the short cooldown. The
    // field is reached through Summoner, the base class.
    test::SetField<Summoner>(static_cast<KokkaMother&>(*pooled), "_spawnCooldown", 0.5f);
    auto& mother = rig.Spawn<KokkaMother>(EnemyType::Kokka_Mother_M);
    mother.TakeDamage(20);  // a wave attack from 0 to 1.2 s
    world.RunFor(0.6, kStep);
    EXPECT_TRUE(mother.IsSummoning()) << "a summon from 0.5 to 2.5 s";
    world.RunFor(0.7, kStep);
    EXPECT_FALSE(mother.IsWaveAttacking());
    // At 1.3 s the wave attack has ended but the summon has not, so the end of one action must not
    // release the other.
    EXPECT_FLOAT_EQ(mother.Speed(), 0) << "still summoning";
    world.RunFor(1.3, kStep);
    EXPECT_FALSE(mother.IsSummoning());
    // At 2.6 s both are over. A summon that stored the speed when it began, at 0.5 s, would have
    // stored the attack's 0 and put that back here. The next summon is not due until 3 s.
    EXPECT_FLOAT_EQ(mother.Speed(), 5);
}

TEST(KokkaMotherTest, NoWaveDuringASummonPause) {
    World world;
    RosterRig rig;
    auto& mother = rig.Spawn<KokkaMother>(EnemyType::Kokka_Mother_M);
    test::SetField<Summoner>(mother, "_logicType", Summoner::SpawnLogicType::HealthLoss);
    // The logic type was changed after the spawn, so the start of a life is run again under the
    // new setting.
    mother.OnEnable();
    // A loss of 25 meets both conditions at once, a quarter for the summon and a fifth for the
    // wave attack, so the result shows which takes precedence.
    mother.TakeDamage(25);
    EXPECT_TRUE(mother.IsSummoning());
    EXPECT_FALSE(mother.IsWaveAttacking()) << "the summon starts first";
}

}  // namespace
}  // namespace petri
