/*
 * Checks how a basic enemy moves, turns and bounces. Tests of a single step call Move or
 * UpdateBehaviour directly, so the result can be worked out exactly. Tests of phases and wall
 * contacts attach a PoolDriver and let the World run, which brings in timing and physics. Every
 * test creates its World before the EnemyRig, then spawns enemies that face +z with a speed of 5.
 * The rig's head serves as the target they turn toward.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "support/CaseName.h"
#include "tests/game/enemies/EnemyRig.h"
#include "tests/game/enemies/PoolDriver.h"

namespace petri {
namespace {

using test::EnemyRig;
using test::PoolDriver;
using test::SetField;

// Expected distances are written as 5 * kStep, which is 0.1 units, so this has to match the fixed
// step that Move works with.
constexpr float kStep = 0.02f;

// Heading in degrees from -180 to 180: 0 along +z, positive toward +x, which is to the right of a
// freshly spawned enemy.
float Yaw(const Transform& t) {
    const Vec3 f = t.Forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

TEST(MainEnemyTest, AStepWalksAheadAtItsSpeed) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.Move();
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().Position(), {0, 0, 5 * kStep}));
}

TEST(MainEnemyTest, AtAnEdgeTheStepBendsInwardAndOutsideItHeadsStraightBack) {
    World world;
    EnemyRig rig;
    Enemy& atEdge = rig.Spawn({-19.95f, 0, 0});
    atEdge.Move();  // forward + 2 x (1, 0, 0), cut to the step length
    // The bent heading (2, 0, 1), scaled to 0.1, is about (0.0894, 0, 0.0447), so x ends near
    // -19.8606 and the enemy still gains ground in z.
    const Vec3 expected = Vec3{-19.95f, 0, 0} + Vec3{2, 0, 1}.Normalized() * (5 * kStep);
    EXPECT_TRUE(Vec3::Approximately(atEdge.transform().Position(), expected, 1e-4f));

    // Here the enemy's own forward plays no part: x drops from 25 to 24.9 while z stays at 3.
    Enemy& outside = rig.Spawn({25, 0, 3});
    outside.Move();
    EXPECT_TRUE(Vec3::Approximately(outside.transform().Position(), {25 - 5 * kStep, 0, 3}, 1e-4f));
}

TEST(MainEnemyTest, APendingBounceSteersExactlyOneStep) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.reflection = {1, 0, 0};
    enemy.Move();
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().Position(), {5 * kStep, 0, 0}));
    // The step uses the bounce up. If it stayed set, the next step would also go along +x instead
    // of returning to the forward direction.
    EXPECT_EQ(enemy.reflection, Vec3::Zero());
    enemy.Move();
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().Position(), {5 * kStep, 0, 5 * kStep}));
}

TEST(MainEnemyTest, ATurnIsAtMostTheTurnSpeedPerStepAndOnlyAboutTheVertical) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    rig.head->SetPosition({10, 0, 0});
    SetField(enemy, "_turnSpeed", 5.0f);
    static_cast<MainEnemy&>(enemy).UpdateBehaviour();
    // 5 radians per second over 0.02 s is 0.1 radian, about 5.73 degrees. The head lies 90 degrees
    // to the right, so the limit decides the result and not the target.
    EXPECT_NEAR(Yaw(enemy.transform()), 5 * kStep * Mathf::Rad2Deg, 1e-3f);
    rig.head->SetPosition({10, 3, 0});  // above: the heading still only turns about the vertical
    static_cast<MainEnemy&>(enemy).UpdateBehaviour();
    const Quat r = enemy.transform().Rotation();
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.z, 0.0f, 1e-6f);
    EXPECT_GT(Yaw(enemy.transform()), 5 * kStep * Mathf::Rad2Deg);
}

TEST(MainEnemyTest, ANewEnemyWalksStraightForOnePhaseThenTurnsTowardItsTarget) {
    World world;
    EnemyRig rig;
    rig.head->SetPosition({15, 0, 0});
    world.RunFor(5.0, 0.02);  // long after the instances' last phase change
    Enemy& enemy = rig.Spawn({0, 0, 0});
    GameObject::Create("Driver").AddComponent<PoolDriver>(*rig.pool);
    world.RunFor(2.9, 0.02);
    EXPECT_NEAR(Yaw(enemy.transform()), 0.0f, 1e-3f) << "its first phase is without turning";
    // 2.9 s at speed 5 covers about 14.5 units.
    EXPECT_GT(enemy.transform().Position().z, 14.0f);
    world.RunFor(0.6, 0.02);
    // The enemy has reached about z = 15 by the time it turns, so the head at (15, 0, 0) lies to
    // its right and behind, and the bearing is past 90 degrees.
    EXPECT_GT(Yaw(enemy.transform()), 90.0f) << "then it turns toward the head";
}

struct NeighbourCase {
    const char* name;
    bool firstRecruited;
    bool turnsRight;  // away from the first neighbour, on its left
};

class MainEnemyNeighbourTest : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(MainEnemyNeighbourTest, TheFirstNeighbourInTheListIsAvoidedNotTheNearest) {
    World world;
    EnemyRig rig;
    Enemy& first = rig.Spawn({-2, 0, 0});
    // About 0.86 units away against 2 for the first, and on the opposite side, so the direction of
    // the turn shows which of the two was avoided.
    Enemy& nearest = rig.Spawn({0.5f, 0, -0.7f}, EnemyType::Infusoria);
    (void)nearest;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    if (GetParam().firstRecruited) first.Recruit(10, 0, Color::Red());
    static_cast<MainEnemy&>(enemy).UpdateBehaviour();
    EXPECT_EQ(Yaw(enemy.transform()) > 0.0f, GetParam().turnsRight);
    // Without this, an enemy that did not turn at all would pass the case that expects no right
    // turn.
    EXPECT_NE(Yaw(enemy.transform()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainEnemyNeighbourTest,
                         ::testing::Values(NeighbourCase{"FirstInList", false, true},
                                           NeighbourCase{"RecruitedSkipped", true, false}),
                         test::CaseName());

TEST(MainEnemyTest, AFrozenOrTargetlessEnemyDoesNotStep) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.Freeze(1, Color::Blue());
    static_cast<MainEnemy&>(enemy).UpdateBehaviour();
    EXPECT_EQ(enemy.transform().Position(), Vec3::Zero());
    // Lets the one-second freeze run out, so that the missing target alone has to hold the enemy
    // in the second half.
    world.RunFor(1.1, 0.02);
    enemy.SetTarget(nullptr);
    static_cast<MainEnemy&>(enemy).UpdateBehaviour();
    EXPECT_EQ(enemy.transform().Position(), Vec3::Zero());
}

TEST(MainEnemyTest, HittingAWallBouncesTheNextStepBack) {
    World world;
    EnemyRig rig;
    EnemyRig::Wall({3.5f, 0, 0}, {1, 2, 10});
    rig.head->SetPosition({18, 0, 0});
    Enemy& enemy = rig.Spawn({1.5f, 0, 0}, EnemyType::Kokka, 0.02f);
    enemy.transform().SetRotation(Quat::Euler(0, 90, 0));
    EnemyRig::GiveBody(enemy);
    GameObject::Create("Driver").AddComponent<PoolDriver>(*rig.pool);
    bool bounced = false;
    for (int i = 0; i < 50 && !bounced; ++i) {
        world.Frame(0.02);
        // The contact is reported after the enemy has taken its step in that frame, so the
        // reflection is still pending here and shows in the next frame's movement.
        if (enemy.reflection == Vec3::Zero()) continue;
        bounced = true;
        EXPECT_TRUE(Vec3::Approximately(enemy.reflection, {-1, 0, 0}, 1e-3f));
        const float x = enemy.transform().Position().x;
        world.Frame(0.02);
        EXPECT_NEAR(enemy.transform().Position().x, x - 5 * kStep, 1e-4f);
    }
    // The checks inside the loop are skipped if no contact comes within 50 frames, one second, so
    // the contact itself has to be asserted.
    EXPECT_TRUE(bounced);
}

TEST(MainEnemyTest, OnlyWallsBounce) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    GameObject& other = GameObject::Create("Other");
    Collision collision{nullptr, &other, {{Vec3{0, 0, 0.5f}, Vec3{0, 0, -1}, 0}}};
    enemy.OnCollisionEnter(collision);
    EXPECT_EQ(enemy.reflection, Vec3::Zero());
    // The same collision is sent again with only the layer changed, so the layer is what decides.
    // The contact normal then becomes the bounce direction.
    other.SetLayer(Physics::NameToLayer("Wall"));
    enemy.OnCollisionEnter(collision);
    EXPECT_TRUE(Vec3::Approximately(enemy.reflection, {0, 0, -1}));
}

}  // namespace
}  // namespace petri
