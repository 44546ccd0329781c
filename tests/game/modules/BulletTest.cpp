/*
 * Flies pooled bullets through a simulated world and checks where they end up and when they return
 * to the pool. Each test creates the World before the rig, launches through Fire, steps time with
 * RunFor and then reads the bullet. The bullet can still be read after its flight because the pool
 * switches its object off and keeps it.
 */
#include "game/modules/Bullet.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/modules/ModuleRig.h"

namespace petri {
namespace {

using test::ModuleRig;
using test::Near;

Bullet& Fire(ModuleRig& rig, Vec3 from, Vec3 dir, float leftTime, Collider* hit = nullptr, float speed = 10.0f) {
    GameObject& object = rig.items->GetObject(rig.BulletData(), from, true, true);
    Bullet& bullet = *object.GetComponent<Bullet>();
    bullet.Init(*rig.items, speed, hit, dir, leftTime);
    return bullet;
}

Collider& Marker(Vec3 position) {
    auto& object = GameObject::Create("Marker");
    object.transform().SetPosition(position);
    return object.AddComponent<SphereCollider>();
}

TEST(BulletTest, FliesAlongItsDirectionUntilItsTimeIsUp) {
    World world;
    ModuleRig rig;
    Bullet& bullet = Fire(rig, Vec3::Zero(), {1, 0, 0}, 0.5f);
    world.RunFor(0.3, 0.02);
    // At 10 units per second, 0.3 s gives x = 3. The tolerance of 0.25 covers one step of 0.02 s,
    // which is 0.2 units.
    EXPECT_NEAR(bullet.transform().Position().x, 3.0f, 0.25f);
    EXPECT_TRUE(Near(bullet.transform().Forward(), {1, 0, 0}, 1e-4f));
    world.RunFor(0.3, 0.02);
    EXPECT_FALSE(bullet.gameObject().ActiveSelf());
    EXPECT_FALSE(bullet.IsFlying());
}

TEST(BulletTest, ABulletWhoseTimeRanOutGoesBackToThePoolExactlyOnce) {
    World world;
    ModuleRig rig;
    Bullet& bullet = Fire(rig, Vec3::Zero(), Vec3::Zero(), 0.1f);
    world.RunFor(1.0, 0.02);
    ASSERT_FALSE(bullet.gameObject().ActiveSelf());
    GameObject& first = rig.items->GetObject(rig.BulletData(), true);
    // Had the bullet been returned twice, the pool would hand out the same object for both
    // requests.
    GameObject& second = rig.items->GetObject(rig.BulletData(), true);
    EXPECT_EQ(&first, &bullet.gameObject());
    EXPECT_NE(&second, &first);
}

TEST(BulletTest, AZeroDirectionKeepsItInPlace) {
    World world;
    ModuleRig rig;
    Bullet& bullet = Fire(rig, {1, 2, 3}, Vec3::Zero(), 1.0f);
    world.RunFor(0.5, 0.02);
    EXPECT_TRUE(bullet.gameObject().ActiveSelf());
    EXPECT_TRUE(Near(bullet.transform().Position(), {1, 2, 3}));
}

TEST(BulletTest, ItEndsNearWhereItsTargetIsNowNotWhereItWas) {
    World world;
    ModuleRig rig;
    Collider& target = Marker({0, 0, 20});
    Bullet& bullet = Fire(rig, Vec3::Zero(), {0, 0, 1}, 5.0f, &target);
    // Moved after the launch: aiming at the old z = 20, the bullet would still be flying after 0.6
    // s, at about z = 6.
    target.transform().SetPosition({0, 0, 5});
    world.RunFor(0.6, 0.02);
    EXPECT_FALSE(bullet.gameObject().ActiveSelf());
    // The flight ends the square root of 2 short of the target, at about 5 - 1.41 = 3.59.
    EXPECT_NEAR(bullet.transform().Position().z, 5.0f - std::sqrt(2.0f), 0.25f);
}

TEST(BulletTest, ItFliesOnWhenItsTargetIsGone) {
    World world;
    ModuleRig rig;
    Collider& target = Marker({0, 0, 2});
    Bullet& bullet = Fire(rig, Vec3::Zero(), {0, 0, 1}, 1.0f, &target);
    Destroy(target.gameObject());
    world.RunFor(0.8, 0.02);
    EXPECT_TRUE(bullet.gameObject().ActiveSelf());
    // After 0.8 s the bullet is near z = 8, well past the target's old place at z = 2 and still
    // within its 1 s.
    EXPECT_GT(bullet.transform().Position().z, 7.0f);
}

}  // namespace
}  // namespace petri
