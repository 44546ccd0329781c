/*
 * Checks how targets are picked from a list of enemies and what a ray shot does to the first thing
 * it meets. Searches with an inner and outer radius return the nearest match, while those that
 * exclude given enemies return the first match in list order and compare their range with the
 * squared distance. The overloads differ only in their arguments, so the argument types in each
 * call decide which rule is tested. Recruited enemies are passed over by every search tried here.
 */
#include "game/modules/BulletRaycast.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/game/modules/ModuleRig.h"

namespace petri {
namespace {

using test::ModuleRig;

// Turns a braced list into a vector, which auto could not deduce from the braces alone.
std::vector<Enemy*> ListOf(std::initializer_list<Enemy*> enemies) { return enemies; }

// In the first row the enemy at 4 is nearer but lies inside the inner radius of 5, so the one at 6
// wins. The point {0, 3, 4} is exactly 5 away only when height counts; on the ground it would be 4
// and be skipped.
TEST(BulletRaycastTest, TheRingSearchSkipsEnemiesInsideItsInnerRadius) {
    struct Case {
        std::vector<Vec3> positions;
        float maxRange, minRange;
        int expected;  // index into positions, -1 for none
    };
    const Case cases[] = {
        {{{4, 0, 0}, {6, 0, 0}}, 70, 5, 1},
        {{{6, 0, 0}, {4, 0, 0}}, 70, 0, 1},
        {{{5, 0, 0}, {-5, 0, 0}}, 70, 0, 0},           // a tie goes to the earlier one
        {{{0, 0, -5}, {5, 0, 0}, {3, 0, 4}}, 70, 0, 0},  // three at one distance
        {{{0, 0, 71}}, 70, 0, -1},
        {{{0, 0, 70}}, 70, 0, 0},  // both edges of the ring count as inside
        {{{0, 3, 4}}, 70, 5, 0},   // height counts
        {{}, 70, 0, -1},
    };
    for (const Case& c : cases) {
        // Every case gets its own world, so enemies from one row are gone before the next.
        World world;
        ModuleRig rig;
        std::vector<Enemy*> list;
        for (const Vec3& position : c.positions) list.push_back(&rig.Spawn(position));
        Enemy* found = BulletRaycast::ClosestEnemy(list, Vec3::Zero(), c.maxRange, c.minRange);
        // A negative index stands for no result and is tested before it is used to index the list.
        EXPECT_EQ(found, c.expected < 0 ? nullptr : list[static_cast<std::size_t>(c.expected)]) << c.expected;
    }
}

TEST(BulletRaycastTest, TheTypedRingSearchKeepsToItsTypes) {
    World world;
    ModuleRig rig;
    Enemy& kokka = rig.Spawn({2, 0, 0}, EnemyType::Kokka);
    Enemy& infusoria = rig.Spawn({3, 0, 0}, EnemyType::Infusoria);
    const auto list = ListOf({&kokka, &infusoria});
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 10, {EnemyType::Infusoria}, 0), &infusoria);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 10, {EnemyType::Infusoria, EnemyType::Kokka}, 0), &kokka);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 10, {EnemyType::Worm}, 0), nullptr);
    // Null because each enemy fails one condition: the Kokka at 2 is inside the inner radius of
    // 2.5, and the Infusoria at 3 has the wrong type.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 10, {EnemyType::Kokka}, 2.5f), nullptr);
}

TEST(BulletRaycastTest, TheListOrderSearchesTakeTheFirstWithinASquaredRange) {
    World world;
    ModuleRig rig;
    Enemy& self = rig.Spawn(Vec3::Zero());
    Enemy& far = rig.Spawn({0, 0, 9});
    Enemy& near = rig.Spawn({0, 0, 1});
    const auto list = ListOf({&self, &far, &near});
    // The enemy at 9 is squared to 81, within 100, and comes before the nearer one in the list, so
    // it is returned.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 100, &self), &far);
    EXPECT_EQ(BulletRaycast::ClosestEnemyNotRecruited(list, Vec3::Zero(), 100, &self), &far);
    // This overload excludes a whole list, which leaves only the enemy at 1.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 100, std::vector<Enemy*>{&self, &far}), &near);
    // The range is not squared: 80 reaches 8.9 units, short of the one 9 away.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 80, &self), &near);
    // The squared distance of 1 is over 0.5, and the enemy at distance 0 is excluded.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 0.5f, &self), nullptr);
}

TEST(BulletRaycastTest, RecruitedEnemiesAreNeverFound) {
    World world;
    ModuleRig rig;
    Enemy& self = rig.Spawn({0, 0, -1});
    Enemy& recruited = rig.Spawn({0, 0, 1});
    recruited.Recruit(10, 0, Color::White());
    // Without this check, a failed recruitment would make the results below meaningless.
    ASSERT_TRUE(recruited.IsRecruited());
    const auto list = ListOf({&self, &recruited});
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 100, &self), nullptr);
    EXPECT_EQ(BulletRaycast::ClosestEnemyNotRecruited(list, Vec3::Zero(), 100, &self), nullptr);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, Vec3::Zero(), 100, std::vector<Enemy*>{&self}), nullptr);
    // Searches from the recruited enemy's own position: at distance 0 it would win if it counted,
    // yet the one 2 units away is returned.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, {0, 0, 1}, 100.0f, 0.0f), &self);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(list, {0, 0, 1}, 100, {EnemyType::Kokka}, 0), &self);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(ListOf({&recruited}), Vec3::Zero(), 100.0f, 0.0f), nullptr);
}

TEST(BulletRaycastTest, AShotDamagesAndPushesOnlyTheNearestEnemyOnTheRay) {
    World world;
    ModuleRig rig;
    Enemy& front = rig.Target({0, 0, 5});
    Enemy& behind = rig.Target({0, 0, 8});
    Transform& shooter = GameObject::Create("Gun").transform();
    Collider* hit = BulletRaycast::Shoot(shooter, {0, 0, 1}, 5, 2);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->gameObject(), &front.gameObject());
    // One shot of 5 takes 20 down to 15, and the enemy behind keeps its 20.
    EXPECT_EQ(front.Health(), 15.0f);
    EXPECT_EQ(behind.Health(), 20.0f);
    EXPECT_TRUE(front.IsStopped());  // being pushed
    EXPECT_EQ(BulletRaycast::Shoot(shooter, {1, 0, 0}, 5, 2), nullptr);
}

TEST(BulletRaycastTest, AShotMeetingAnEnemyColliderWithoutDamageableDamagesNothing) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Target({0, 0, 8});
    auto& shell = GameObject::Create("Shell");
    // Puts the shell on a layer the ray does meet, at z = 4 in front of the enemy at 8. Having no
    // damageable part, it stops the shot, so the result is null and the enemy is unhurt.
    shell.SetLayer(8);
    shell.transform().SetPosition({0, 0, 4});
    shell.AddComponent<BoxCollider>();
    // A wall on another layer is not in the way of the ray.
    test::EnemyRig::Wall({0, 0, 2}, {4, 4, 0.5f});
    Physics::SyncTransforms();
    Transform& shooter = GameObject::Create("Gun").transform();
    EXPECT_EQ(BulletRaycast::Shoot(shooter, {0, 0, 1}, 5, 2), nullptr);
    EXPECT_EQ(enemy.Health(), 20.0f);
    Destroy(shell);
    // The shell is gone only after a frame, and the physics is then brought up to date, so the
    // same shot now reaches the enemy and leaves 15.
    world.RunFrames(1);
    Physics::SyncTransforms();
    EXPECT_NE(BulletRaycast::Shoot(shooter, {0, 0, 1}, 5, 2), nullptr);
    EXPECT_EQ(enemy.Health(), 15.0f);
}

}  // namespace
}  // namespace petri
