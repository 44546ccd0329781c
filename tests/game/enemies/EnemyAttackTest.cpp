/*
 * Checks the exchange of damage when an enemy touches a train car or, once recruited, another
 * enemy. Some tests call Attack directly to pin the arithmetic; others go through colliders, in
 * the running world or by calling OnTriggerEnter, to pin who may attack whom. Each test makes its
 * World before the rigs that fill it. The expected numbers rest on 20 health for an enemy, 100 for
 * a car and a full hit of 5.
 */
#include <gtest/gtest.h>

#include "game/enemies/EnemyDamageable.h"
#include "support/CaseName.h"
#include "tests/game/enemies/EnemyRig.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::EnemyRig;
using test::SetField;
using test::TrainRig;

struct ContactCase {
    const char* name;
    float enemyHealth;    // of 20
    bool locomotive;      // else a plain wagon
    float ramDamage;
    float expectedCarHealth;   // of 100
    float expectedEnemyHealth; // after the hit; 20 again when it died and went back
    bool dies;
};

class EnemyContactAttackTest : public ::testing::TestWithParam<ContactCase> {};

// The enemy deals the smaller of 5 and its remaining health, and takes the same amount back, plus
// the ram when the car is the locomotive. From 20 with a ram of 10, the locomotive falls to 95 and
// the enemy to 20 - 5 - 10 = 5. From 3, the car loses 3 and the enemy dies.
TEST_P(EnemyContactAttackTest, TheEnemyDealsAtMostItsHealthAndTakesThatPlusTheRam) {
    const ContactCase& c = GetParam();
    World world;
    EnemyRig enemies;
    TrainRig train;
    Wagon& wagon = *train.Build(1)[0];
    SetField(*train.locomotive, "_attackDamage", c.ramDamage);
    Wagon& car = c.locomotive ? *train.locomotive : wagon;
    Enemy& enemy = enemies.Spawn({0, 0, 0});
    // Extra damage lowers health without killing, so a case can start anywhere: taking off 20 - 3
    // = 17 leaves 3.
    enemy.TakeExtraDamage(20 - c.enemyHealth);
    int kills = 0;
    enemies.pool->EnemyKilled.Add([&](Enemy&) { ++kills; });

    enemy.Attack(car);

    EXPECT_EQ(car.Health(), c.expectedCarHealth);
    EXPECT_EQ(enemy.Health(), c.expectedEnemyHealth);
    EXPECT_EQ(kills, c.dies ? 1 : 0);
}

// The wagon rows set a ram on the locomotive too, which shows that touching a wagon leaves it out:
// 20 - 5 = 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyContactAttackTest,
    ::testing::Values(ContactCase{"WeakEnemyOnWagon", 3, false, 10, 97, 20, true},
                      ContactCase{"FullEnemyOnWagon", 20, false, 10, 95, 15, false},
                      ContactCase{"FullEnemyOnLocomotive", 20, true, 10, 95, 5, false},
                      ContactCase{"FullEnemyOnLocomotiveWithoutRam", 20, true, 0, 95, 15, false},
                      ContactCase{"WeakEnemyOnLocomotive", 3, true, 10, 97, 20, true}),
    test::CaseName());

// The enemy's price comes from the blow it strikes, not from what the car loses: 20 - 5 - 10 = 5
// although the car stays at 100.
TEST(EnemyAttackTest, AShieldedCarTakesNothingButTheEnemyStillPays) {
    World world;
    EnemyRig enemies;
    TrainRig train;
    train.Build(0);
    SetField(*train.locomotive, "_attackDamage", 10.0f);
    train.locomotive->ToggleGodMode();
    Enemy& enemy = enemies.Spawn({0, 0, 0});
    enemy.Attack(*train.locomotive);
    EXPECT_EQ(train.locomotive->Health(), 100.0f);
    EXPECT_EQ(enemy.Health(), 5.0f);
}

TEST(EnemyAttackTest, TouchingAWagonAttacksItAndTheWagonPushesTheEnemyAway) {
    World world;
    EnemyRig enemies;
    TrainRig train;
    Wagon& wagon = *train.Build(1)[0];
    wagon.transform().SetPosition({10, 0, 0});
    auto& box = wagon.gameObject().AddComponent<BoxCollider>();
    box.isTrigger = true;
    Enemy& enemy = enemies.Spawn({0, 0, 0});
    EnemyRig::GiveBody(enemy);
    world.RunFor(0.3);  // grown in, standing still: nothing steps it
    // Moved into reach of the wagon's trigger, off its centre along z, so the push has a direction
    // to follow.
    enemy.transform().SetPosition({10, 0, 0.8f});
    world.RunFrames(3, 0.02);

    EXPECT_EQ(wagon.Health(), 95.0f) << "one attack, not one per collider";
    EXPECT_EQ(enemy.Health(), 15.0f);
    EXPECT_TRUE(enemy.IsStopped()) << "pushed";
    world.RunFor(0.5);
    EXPECT_GT(enemy.transform().Position().z, 1.5f) << "pushed away from the wagon";
}

TEST(EnemyAttackTest, ARecruitedEnemyTradesHitsWithAnotherAndRecoilsFromIt) {
    World world;
    EnemyRig enemies;
    Enemy& recruit = enemies.Spawn({0, 0, 0});
    Enemy& victim = enemies.Spawn({1, 0, 0});
    auto& hitBox = victim.gameObject().AddComponent<EnemyDamageable>();
    // Attack reaches the victim through this link, so it has to be set before the hit.
    hitBox.enemy = victim;
    recruit.Attack(hitBox);
    EXPECT_EQ(victim.Health(), 15.0f);
    EXPECT_EQ(recruit.Health(), 15.0f);
    EXPECT_TRUE(recruit.IsStopped());
    // Long enough for the recoil to finish: the victim stands at x = 1, so the recruit goes from 0
    // the other way, to -2.
    world.RunFor(2.1);
    EXPECT_NEAR(recruit.transform().Position().x, -2.0f, 1e-3f) << "recoils with force 2";
    EXPECT_EQ(victim.transform().Position(), Vec3(1, 0, 0));

    recruit.TakeExtraDamage(12);  // 3 left: it deals only that much, and takes as much
    recruit.Attack(hitBox);
    EXPECT_EQ(victim.Health(), 12.0f);
    EXPECT_FALSE(recruit.gameObject().ActiveSelf());
}

TEST(EnemyAttackTest, OnlyARecruitAttacksEnemiesAndOnlyAPlainEnemyAttacksWagons) {
    World world;
    EnemyRig enemies;
    TrainRig train;
    Wagon& wagon = *train.Build(1)[0];
    auto& wagonBox = wagon.gameObject().AddComponent<BoxCollider>();
    Enemy& enemy = enemies.Spawn({0, 0, 0});
    Enemy& other = enemies.Spawn({5, 0, 0});
    // Given before the first contact, so that the plain enemy's restraint comes from its state and
    // not from a missing hit box.
    other.gameObject().AddComponent<EnemyDamageable>().enemy = other;
    auto& otherBox = other.gameObject().AddComponent<SphereCollider>();

    enemy.OnTriggerEnter(otherBox);
    EXPECT_EQ(other.Health(), 20.0f) << "a plain enemy ignores other enemies";
    enemy.OnTriggerEnter(wagonBox);
    EXPECT_EQ(wagon.Health(), 95.0f);

    enemy.Recruit(10, 0, Color::Red());
    ASSERT_TRUE(enemy.IsRecruited());
    enemy.OnTriggerEnter(wagonBox);
    EXPECT_EQ(wagon.Health(), 95.0f) << "a recruit ignores wagons";
    enemy.OnTriggerEnter(otherBox);
    EXPECT_EQ(other.Health(), 15.0f);

    other.Recruit(10, 0, Color::Red());
    enemy.OnTriggerEnter(otherBox);
    EXPECT_EQ(other.Health(), 15.0f) << "recruits leave each other alone";
}

}  // namespace
}  // namespace petri
