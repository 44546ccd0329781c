/*
 * Drives the train's weapon and support modules directly and checks what they do to enemies, the
 * locomotive and the train. Each test creates a World before its rigs, builds the modules by hand,
 * calls their entry points (Init, Action, OnTriggerEnter) and reads back health, speed, angles or
 * position. Simulated time passes only inside RunFor and RunFrames, mostly in steps of 0.02, so
 * cooldowns, boosts, flights and removals need such a call before they are judged. Fields without
 * a setter are filled through SetField, and that wiring comes before the calls under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "game/modules/Armor.h"
#include "game/modules/Booster.h"
#include "game/modules/DamageBomb.h"
#include "game/modules/FreezeBomb.h"
#include "game/modules/Glover.h"
#include "game/modules/LandingPoint.h"
#include "game/modules/Mace.h"
#include "game/modules/Recruiter.h"
#include "game/modules/Rocket.h"
#include "tests/game/modules/ModuleRig.h"
#include "tests/game/train/FieldSetter.h"
#include "tests/game/train/TrainRig.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

using test::ModuleRig;
using test::SetField;

// --- The mace's swing offset ---

struct OffsetCase {
    const char* name;
    // Counts from 1 in these cases, and each step adds 36 degrees: 1 gives 36, 2 gives 72, 5 gives
    // 180.
    int index;
    float degrees;
};

class MaceOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(MaceOffsetTest, EqualMacesSwingOutOfStepBy36DegreesEach) {
    World world;
    ModuleRig rig;
    Mace& mace = rig.Carry<Mace>(Vec3::Zero(), false);
    mace.SetOffset(GetParam().index);
    // The angle is read with no frame run since SetOffset, so the offset has to take effect inside
    // that call.
    EXPECT_FLOAT_EQ(mace.Angles().y, GetParam().degrees);
}

INSTANTIATE_TEST_SUITE_P(Indices, MaceOffsetTest,
                         testing::Values(OffsetCase{"First", 1, 36}, OffsetCase{"Second", 2, 72},
                                         OffsetCase{"Fifth", 5, 180}),
                         test::CaseName());

// --- Per-enemy cooldowns of the fist and the mace ---

struct CooldownCase {
    const char* name;
    // Simulated seconds between the two rounds of touches. The cases lie on either side of the 0.1
    // given to the fist, and the mace's own cooldown has to fall between them too.
    float secondTouchAfter;
    int hits;
};

class MeleeCooldownTest : public testing::TestWithParam<CooldownCase> {};

TEST_P(MeleeCooldownTest, AnEnemyIsHitOncePerCooldown) {
    World world;
    ModuleRig rig;
    MainEnemy& enemy = rig.Target({0, 0, 3});
    auto* collider = enemy.GetComponent<Collider>();
    // The collider is dereferenced for every touch below, so the test stops here if the enemy has
    // none.
    ASSERT_NE(collider, nullptr);
    GameObject& fistObject = GameObject::Create("Fist");
    Glover& fist = fistObject.AddComponent<Glover>();
    fist.Init(0, 7, 0.1f);
    Mace& mace = rig.Carry<Mace>(Vec3::Zero(), true);
    // Taken before the first touch, so the check measures lost health and does not depend on how
    // much the enemy starts with.
    const float health = enemy.Health();
    // Fist and mace touch the same enemy back to back, and both must count, so their cooldowns are
    // kept apart. One round costs 7 + 1 = 8 and two cost 16; a cooldown shared between the weapons
    // would lose the mace's hit and leave 7.
    fist.OnTriggerEnter(*collider);
    mace.OnTriggerEnter(*collider);
    // In steps of 0.02 this is two steps for the 0.04 case and six for the 0.12 case.
    world.RunFor(GetParam().secondTouchAfter, 0.02);
    fist.OnTriggerEnter(*collider);
    mace.OnTriggerEnter(*collider);
    // The fist deals 7 a hit, the mace its default 1.
    EXPECT_FLOAT_EQ(health - enemy.Health(), 8.0f * static_cast<float>(GetParam().hits));
}

INSTANTIATE_TEST_SUITE_P(Touches, MeleeCooldownTest,
                         testing::Values(CooldownCase{"WithinTheCooldown", 0.04f, 1},
                                         CooldownCase{"AfterTheCooldown", 0.12f, 2}),
                         test::CaseName());

// --- Where thrown things land ---

struct LandingCase {
    const char* name;
    Vec3 from;
    Vec3 expected;
};

class LandingPointTest : public testing::TestWithParam<LandingCase> {};

// Each axis is limited on its own and the point is not pulled towards the centre: {-22, 0, 24}
// becomes {-20, 0, 20}, while {25, 0, 5} keeps its z of 5.
TEST_P(LandingPointTest, ALandingPointOutsideIsMovedOntoTheEdgeOnEachAxis) {
    World world;
    ModuleRig rig;  // an arena of half-size 20
    // With a fall radius of 0 there is no scatter, so the result can be compared exactly.
    const Vec3 landing = LandingPoint(GetParam().from, 0.0f, rig.arena);
    EXPECT_FLOAT_EQ(landing.x, GetParam().expected.x);
    // The starting height is dropped: the Inside case starts at y = 2 and still has to land at 0.
    EXPECT_FLOAT_EQ(landing.y, 0.0f);
    EXPECT_FLOAT_EQ(landing.z, GetParam().expected.z);
}

INSTANTIATE_TEST_SUITE_P(Points, LandingPointTest,
                         testing::Values(LandingCase{"Inside", {3, 2, -4}, {3, 0, -4}},
                                         LandingCase{"PastTheRightEdge", {25, 0, 5}, {20, 0, 5}},
                                         LandingCase{"PastTheLowerEdge", {-5, 0, -31}, {-5, 0, -20}},
                                         LandingCase{"PastACorner", {-22, 0, 24}, {-20, 0, 20}}),
                         test::CaseName());

// Repeats the call because one landing point says little about a scattered result. From x = 2 and
// z = 3 a radius of 5 reaches 7 and 8 at the furthest, well inside the half-size of 20, so the
// arena's edge does not shape these points.
TEST(LandingPointTest, PointsStayWithinTheFallRadius) {
    World world;
    ModuleRig rig;
    for (int i = 0; i < 50; ++i) {
        const Vec3 landing = LandingPoint({2, 1, 3}, 5.0f, rig.arena);
        // Distance is measured from the start point put down on the ground, since the height of 1
        // is dropped. The small allowance absorbs float rounding.
        EXPECT_LE(Vec3::Distance(landing, {2, 0, 3}), 5.0f + 1e-4f);
    }
}

// --- Bombs reach every enemy in the explosion radius ---

struct BombCase {
    const char* name;
    bool freeze;
};

class BombBlastTest : public testing::TestWithParam<BombCase> {};

// The bomb stays at the origin with an explosion radius of 3, so the enemies at 0.5 and 2.5 are
// caught and the one at 5 is not. The enemy at 2.5 lies beyond the detonation radius of 1, which
// shows that the damage follows the explosion radius.
TEST_P(BombBlastTest, OneTouchHitsEveryEnemyInTheBlastAndOnlyThose) {
    World world;
    ModuleRig rig;
    MainEnemy& touching = rig.Target({0.5f, 0, 0});
    MainEnemy& nearby = rig.Target({2.5f, 0, 0});
    MainEnemy& far = rig.Target({5, 0, 0});
    GameObject& object = GameObject::Create("Bomb");
    object.AddComponent<SphereCollider>().isTrigger = true;
    // Only creation and damage differ between the two kinds; everything after this runs through
    // the base class, so both must behave alike.
    BaseBomb* bomb = nullptr;
    if (GetParam().freeze) {
        auto& freeze = object.AddComponent<FreezeBomb>();
        freeze.Damage = 4;
        bomb = &freeze;
    } else {
        auto& damage = object.AddComponent<DamageBomb>();
        damage.Damage = 4;
        bomb = &damage;
    }
    // The trigger collider is handed over before SetDetonateRadius is called, so the bomb already
    // has it when its radius is set.
    SetField(*bomb, "_detonateCollider", object.GetComponent<SphereCollider>());
    bomb->SetDetonateRadius(1.0f);
    bomb->ExplosionRadius = 3.0f;
    // No frame has run since the objects were placed, so their positions are passed to the physics
    // by hand before the blast looks for enemies.
    Physics::SyncTransforms();
    // One reading serves all three enemies, which are made the same way and start with equal
    // health.
    const float health = touching.Health();
    bomb->OnTriggerEnter(*touching.GetComponent<Collider>());
    EXPECT_FLOAT_EQ(touching.Health(), health - 4);
    EXPECT_FLOAT_EQ(nearby.Health(), health - 4);
    EXPECT_FLOAT_EQ(far.Health(), health);
    // The damage is checked before any time passes, but the bomb's removal is given one frame to
    // complete.
    world.RunFrames(1, 0.02);
    EXPECT_TRUE(World::Instance().FindObjectsOfType<BaseBomb>().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BombBlastTest,
                         testing::Values(BombCase{"DamageBomb", false}, BombCase{"FreezeBomb", true}),
                         test::CaseName());

TEST(BombBlastTest, EnteringTheGameRemovesBombsStillLying) {
    World world;
    ModuleRig rig;
    GameObject::Create("Bomb").AddComponent<DamageBomb>();
    // WaveCompleted is the control: the bomb must survive this change of state and a frame, so
    // that its later removal can be put down to entering Game.
    StateController::Instance().SetState(GameState::WaveCompleted);
    world.RunFrames(1, 0.02);
    EXPECT_EQ(World::Instance().FindObjectsOfType<BaseBomb>().size(), 1u);
    StateController::Instance().SetState(GameState::Game);
    world.RunFrames(1, 0.02);
    EXPECT_TRUE(World::Instance().FindObjectsOfType<BaseBomb>().empty());
}

// --- The recruiter's choice ---

struct RecruitCase {
    const char* name;
    EnemyType type;
    float distance;
    bool recruited;
};

class RecruiterTest : public testing::TestWithParam<RecruitCase> {};

// The reach has to lie between 13.5 and 14.5, the distances of the two Kokka cases. The Infusoria
// stands at 3, well within reach, so only its type can rule it out.
TEST_P(RecruiterTest, RecruitsTheNearestListedEnemyWithinTwiceItsRadius) {
    World world;
    ModuleRig rig;
    Recruiter& recruiter = rig.Carry<Recruiter>(Vec3::Zero(), false);
    SetField(recruiter, "_recruitableEnemies", std::vector<EnemyType>{EnemyType::Kokka});
    MainEnemy& enemy = rig.Target({GetParam().distance, 0, 0}, GetParam().type);
    recruiter.Action();
    EXPECT_EQ(enemy.IsRecruited(), GetParam().recruited);
}

INSTANTIATE_TEST_SUITE_P(Targets, RecruiterTest,
                         testing::Values(RecruitCase{"ListedInReach", EnemyType::Kokka, 13.5f, true},
                                         RecruitCase{"ListedOutOfReach", EnemyType::Kokka, 14.5f, false},
                                         RecruitCase{"NotListed", EnemyType::Infusoria, 3, false}),
                         test::CaseName());

TEST(RecruiterTest, AnAlreadyRecruitedEnemyIsPassedOver) {
    World world;
    ModuleRig rig;
    Recruiter& recruiter = rig.Carry<Recruiter>(Vec3::Zero(), false);
    SetField(recruiter, "_recruitableEnemies", std::vector<EnemyType>{EnemyType::Kokka});
    MainEnemy& near = rig.Target({2, 0, 0});
    MainEnemy& farther = rig.Target({6, 0, 0});
    // The first call takes the enemy at 2. The second follows with no frame between, so it must
    // already see that one as recruited and go on to the enemy at 6.
    recruiter.Action();
    recruiter.Action();
    EXPECT_TRUE(near.IsRecruited());
    EXPECT_TRUE(farther.IsRecruited());
}

// --- Armour on the locomotive ---

struct ArmorCase {
    const char* name;
    int wagons;
    // How many wagons are killed, counted from the first one added.
    int dying;
    // When set, the locomotive loses 40 health before any wagon dies.
    bool damaged;
    // Expected maximum after the deaths, and also the expected current health.
    float maxAfter;
};

class ArmorTest : public testing::TestWithParam<ArmorCase> {};

// Losing armour is expected to leave the locomotive at its new maximum, even after damage. In
// OneWagonDiesAfterDamage health goes from 125 to 85 with the hit of 40, and once the wagon dies
// both maximum and health must read 100.
TEST_P(ArmorTest, ArmourAddsMaximumHealthUntilItsWagonDies) {
    World world;
    ModuleRig enemies;
    test::TrainRig rig;
    rig.Build(0);
    // Maximum and current health both start at a round 100, so each wagon's bonus of 25 can be
    // read off directly.
    SetField(*rig.locomotive, "_maxHealth", 100.0f);
    SetField(*rig.locomotive, "_health", 100.0f);
    std::vector<Armor*> armours;
    for (int i = 0; i < GetParam().wagons; ++i) {
        Wagon& wagon = rig.MakeWagon();
        Armor& armor = wagon.gameObject().AddComponent<Armor>();
        armor.Init(enemies.pool->Index(), wagon);
        SetField(wagon, "_wagonModule", static_cast<WagonModule*>(&armor));
        rig.train->AddWagon(wagon, -1);
        armours.push_back(&armor);
    }
    EXPECT_FLOAT_EQ(rig.locomotive->MaxHealth(), 100.0f + 25.0f * static_cast<float>(GetParam().wagons));
    // Armour must raise current health together with the maximum; otherwise one wagon would leave
    // 100 of 125.
    EXPECT_FLOAT_EQ(rig.locomotive->Health(), rig.locomotive->MaxHealth());
    if (GetParam().damaged) rig.locomotive->TakeDamage(40);
    // A hit of 1000 is meant to kill the wagon outright; the armour's own link leads back to the
    // wagon it sits on.
    for (int i = 0; i < GetParam().dying; ++i) armours[static_cast<std::size_t>(i)]->Wagon()->TakeDamage(1000);
    EXPECT_FLOAT_EQ(rig.locomotive->MaxHealth(), GetParam().maxAfter);
    EXPECT_FLOAT_EQ(rig.locomotive->Health(), GetParam().maxAfter);
}

INSTANTIATE_TEST_SUITE_P(Trains, ArmorTest,
                         testing::Values(ArmorCase{"OneWagonLives", 1, 0, false, 125},
                                         ArmorCase{"OneWagonDiesAfterDamage", 1, 1, true, 100},
                                         ArmorCase{"TwoWagonsOneDies", 2, 1, false, 125},
                                         ArmorCase{"TwoWagonsBothDie", 2, 2, false, 100}),
                         test::CaseName());

TEST(ArmorTest, AWagonMergedAwayTakesItsBonusBack) {
    World world;
    ModuleRig enemies;
    test::TrainRig rig;
    rig.Build(0);
    SetField(*rig.locomotive, "_maxHealth", 100.0f);
    Wagon& wagon = rig.MakeWagon();
    Armor& armor = wagon.gameObject().AddComponent<Armor>();
    armor.Init(enemies.pool->Index(), wagon);
    SetField(wagon, "_wagonModule", static_cast<WagonModule*>(&armor));
    rig.train->AddWagon(wagon, -1);
    ASSERT_FLOAT_EQ(rig.locomotive->MaxHealth(), 125.0f);
    // The wagon is destroyed without taking damage, so the bonus has to come back through removal
    // as well as through death. The frame that follows lets the destruction take effect.
    Destroy(wagon.gameObject());
    world.RunFrames(1, 0.02);
    EXPECT_FLOAT_EQ(rig.locomotive->MaxHealth(), 100.0f);
}

// --- The booster ---

TEST(BoosterTest, ABoostRaisesTheTrainsSpeedForItsDurationOnly) {
    World world;
    ModuleRig enemies;
    test::TrainRig rig;
    rig.Build(0);
    Wagon& wagon = rig.MakeWagon();
    Booster& booster = wagon.gameObject().AddComponent<Booster>();
    booster.Init(enemies.pool->Index(), wagon);
    rig.train->AddWagon(wagon, -1);
    // The usual speed is the base speed less the locomotive's penalty, the value the train must
    // return to when the boost ends.
    const float normal = rig.train->BaseSpeed() - rig.locomotive->SpeedPenalty();
    booster.Action();
    EXPECT_TRUE(booster.IsBoosting());
    // The multiplier applies to the base speed alone and the penalty comes off afterwards. With a
    // base of 10, a penalty of 1 and a multiplier of 2 that gives 19, where doubling the usual
    // speed would give 18.
    EXPECT_NEAR(rig.train->CurrentSpeed(), rig.train->BaseSpeed() * booster.SpeedMultiplier() -
                                               rig.locomotive->SpeedPenalty(),
                1e-4f);
    // The extra 0.1 spans several steps, so rounding in the step count cannot leave the boost
    // still running.
    world.RunFor(booster.BoostDuration() + 0.1, 0.02);
    EXPECT_FALSE(booster.IsBoosting());
    EXPECT_FLOAT_EQ(rig.train->CurrentSpeed(), normal);
    booster.Action();
    wagon.TakeDamage(1000);  // a dead booster gives the speed back at once, for a train one car shorter
    EXPECT_FALSE(booster.IsBoosting());
    EXPECT_FLOAT_EQ(rig.train->CurrentSpeed(), rig.train->BaseSpeed());
}

// --- Rockets ---

struct RocketCase {
    const char* name;
    bool withTarget;
    bool targetDies;
};

class RocketFlightTest : public testing::TestWithParam<RocketCase> {};

// Without a target the rocket flies along z, and the enemy at {6, 0, 6} lies 45 degrees off that
// line, so a rocket with a target has to turn to pass.
TEST_P(RocketFlightTest, ARocketHomesOnItsTargetOrWhereItWasLastSeen) {
    World world;
    ModuleRig rig;
    MainEnemy& enemy = rig.Target({6, 0, 6});
    // Copied before anything moves, because the enemy is carried elsewhere in the case where it
    // dies.
    const Vec3 seen = enemy.transform().Position();
    Rocket& rocket = GameObject::Create("Rocket").AddComponent<Rocket>();
    Rocket::Data data;
    data.speed = 5;
    data.turnSpeed = 90;
    data.turnSpeedAcceleration = 60;
    data.lifeTime = 10;
    data.target = GetParam().withTarget ? &enemy.transform() : nullptr;
    rocket.Init(data);
    if (GetParam().targetDies) {
        // Gives the rocket a few steps with a live target, so it has a last position to remember.
        world.RunFor(0.1, 0.02);
        enemy.gameObject().SetActive(false);
        // Moves the inactive enemy far to the other side; a rocket still following its transform
        // would turn the wrong way and fail the heading check.
        enemy.transform().SetPosition({-30, 0, 0});
    }
    // The enemy is about 8.5 units away and the rocket covers 5 to 5.5 by the end, so it is still
    // on its way when the heading is read.
    world.RunFor(1.0, 0.02);
    // Turn speed grows by 60 a second from 90: 150 after 1 s, or 156 with the extra 0.1 s. One
    // step adds 1.2, so the tolerance of 1.5 allows for being one step off.
    EXPECT_NEAR(rocket.TurnSpeed(), 90.0f + 60.0f * (GetParam().targetDies ? 1.1f : 1.0f), 1.5f);
    const Vec3 heading = rocket.transform().Forward();
    if (GetParam().withTarget) {
        const Vec3 toTarget = (seen - rocket.transform().Position()).Normalized();
        // A dot product above 0.9 means the rocket points within about 26 degrees of the place.
        EXPECT_GT(Vec3::Dot(heading, toTarget), 0.9f);
    } else {
        // Speed 5 for one second covers 5 units along z.
        EXPECT_NEAR(rocket.transform().Position().z, 5.0f, 0.05f);
        EXPECT_NEAR(heading.z, 1.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, RocketFlightTest,
                         testing::Values(RocketCase{"ToALivingTarget", true, false},
                                         RocketCase{"ToWhereTheTargetDied", true, true},
                                         RocketCase{"StraightWithoutTarget", false, false}),
                         test::CaseName());

}  // namespace
}  // namespace petri
