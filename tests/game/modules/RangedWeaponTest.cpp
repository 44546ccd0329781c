/*
 * Calls a ranged weapon's Shoot and LookOnTarget directly and checks the rays, bullets, damage,
 * head turn and barrel recoil that follow. Gun builds the weapon on the rig and fills its fields
 * through SetField, and NewBullets picks out what the latest shots sent. Damage and bullet
 * directions are read without stepping the world, while the recoil tests run it to let the barrel
 * move.
 */
#include "game/modules/RangedWeapon.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/modules/Bullet.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/modules/ModuleRig.h"

namespace petri {
namespace {

using test::ModuleRig;
using test::Near;
using test::SetField;

// A gun at the origin with two trunks beside it and the rig's bullet pool.
struct Gun {
    // Carried without a driver, so nothing ticks the weapon and it shoots only when a test calls
    // Shoot.
    explicit Gun(ModuleRig& rig) : weapon(&rig.Carry<RangedWeapon>(Vec3::Zero(), false)) {
        Transform& root = weapon->transform();
        for (const float x : {-0.5f, 0.5f}) {
            auto& trunk = GameObject::Create("Trunk", &root).transform();
            // The trunk at x = -0.5 is added first, so it has index 0 and fires first.
            trunk.SetLocalPosition({x, 0.8f, 0.6f});
            trunks.emplace_back(trunk);
        }
        SetField(*weapon, "_trunks", trunks);
        SetField(*weapon, "_bullet", &rig.BulletData());
        weapon->pool = rig.items;
    }

    // The bullets sent since the last call, in the order they left.
    std::vector<Bullet*> NewBullets() {
        std::vector<Bullet*> fresh;
        // Bullets are told apart by address, so one that the pool hands out again after it was
        // seen does not count as new.
        for (Bullet* bullet : World::Instance().FindObjectsOfType<Bullet>())
            if (std::find(seen.begin(), seen.end(), bullet) == seen.end()) fresh.push_back(bullet);
        seen.insert(seen.end(), fresh.begin(), fresh.end());
        return fresh;
    }

    RangedWeapon* weapon;
    std::vector<Ref<Transform>> trunks;
    std::vector<Bullet*> seen;
};

TEST(RangedWeaponTest, AShotgunFiresOneStraightRayAndTheRestSpreadFromOneTrunk) {
    World world;
    ModuleRig rig;
    // A fixed seed gives the same spread on each run, which the check for a minimum spread further
    // down relies on.
    Random::InitState(7);
    Gun gun(rig);
    SetField(*gun.weapon, "_projectilesCountOnShot", 5);
    SetField(*gun.weapon, "_maxSpreadAngle", 2.0f);
    SetField(*gun.weapon, "_firstBulletIgnoresSpread", true);
    // Below the gun, so each direction tells the offset that was added to the aim point.
    const Vec3 aim{0, -10, 10};
    gun.weapon->Shoot(aim, 0.5f);
    const auto bullets = gun.NewBullets();
    ASSERT_EQ(bullets.size(), 5u);
    float largest = 0;
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        const Vec3 dir = bullets[i]->ShootDir();
        // Scales the direction until it is back at the aim point's height, y = -10. A direction
        // along (1, -10, 10) becomes that very point, and taking away the aim (0, -10, 10) leaves
        // the offset (1, 0, 0). This works because the directions start from the gun's origin, not
        // from the trunk.
        const float reach = -10.0f / dir.y;
        const Vec3 offset = dir * reach - aim;
        EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
        EXPECT_LE(std::abs(offset.x), 2.0f + 1e-4f) << i;
        EXPECT_LE(std::abs(offset.z), 2.0f + 1e-4f) << i;
        if (i == 0) EXPECT_TRUE(Near(offset, Vec3::Zero(), 1e-4f));
        else largest = std::max({largest, std::abs(offset.x), std::abs(offset.z)});
        // The bullets take x and z from the trunk, but start at height 0 and not at the trunk's
        // 0.8.
        EXPECT_TRUE(Near(bullets[i]->transform().Position(), {-0.5f, 0.0f, 0.6f})) << i;
        EXPECT_EQ(bullets[i]->Speed(), 20.0f);
    }
    EXPECT_GT(largest, 0.1f);  // the spread is used
    // Five projectiles are still one shot, so the turn passes to the next trunk only once.
    EXPECT_EQ(gun.weapon->CurrentTrunkNum(), 1);
}

TEST(RangedWeaponTest, ShotsTakeTurnsBetweenTheTrunks) {
    World world;
    ModuleRig rig;
    Gun gun(rig);
    std::vector<float> sides;
    std::vector<int> next;
    for (int shot = 0; shot < 4; ++shot) {
        gun.weapon->Shoot({0, 0, 10}, 0.5f);
        sides.push_back(gun.NewBullets().at(0)->transform().Position().x);
        next.push_back(gun.weapon->CurrentTrunkNum());
    }
    EXPECT_EQ(sides, (std::vector<float>{-0.5f, 0.5f, -0.5f, 0.5f}));
    // Read after each shot, the number is that of the trunk that fires next.
    EXPECT_EQ(next, (std::vector<int>{1, 0, 1, 0}));
}

TEST(RangedWeaponTest, TheRayDamagesAtOnceAndTheBulletFliesToWhatItHit) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Target({0, 0, 10});
    Gun gun(rig);
    SetField(*gun.weapon, "_damage", 7.0f);
    gun.weapon->Shoot(enemy.GetAttackPosition(), 0.5f);
    // A full 20 less 7. The world has not been stepped since the shot, so the damage cannot come
    // from the bullet's arrival.
    EXPECT_EQ(enemy.Health(), 13.0f);
    const auto bullets = gun.NewBullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(&bullets[0]->HitCollider()->gameObject(), &enemy.gameObject());
    EXPECT_TRUE(Near(bullets[0]->ShootDir(), {0, 0, 1}));
}

TEST(RangedWeaponTest, WithoutBulletDataTheDamageStandsAndTheGunSaysSo) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Target({0, 0, 10});
    Gun gun(rig);
    SetField(*gun.weapon, "_bullet", static_cast<const PoolableObjectData*>(nullptr));
    gun.weapon->gameObject().SetName("Turret_1");
    LogCapture log;
    gun.weapon->Shoot(enemy.GetAttackPosition(), 0.5f);
    EXPECT_TRUE(log.Contains("Turret_1 has no bullet data"));
    EXPECT_EQ(enemy.Health(), 10.0f);
    EXPECT_TRUE(gun.NewBullets().empty());
}

TEST(RangedWeaponTest, TheHeadTurnsToTheTargetAndKeepsItsTurnWithoutOne) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Spawn({10, 0, 0});
    Gun gun(rig);
    auto& head = GameObject::Create("Head", &gun.weapon->transform()).transform();
    SetField(*gun.weapon, "_headTransform", &head);
    gun.weapon->LookOnTarget(&enemy);
    EXPECT_TRUE(Near(head.Forward(), {1, 0, 0}, 1e-4f));
    // The head must keep facing +x here and not swing back to its first heading along +z.
    gun.weapon->LookOnTarget(static_cast<Enemy*>(nullptr));
    EXPECT_TRUE(Near(head.Forward(), {1, 0, 0}, 1e-4f));
}

TEST(RangedWeaponTest, ABarrelKicksBackAndReturnsWithinTheShotsDelay) {
    World world;
    ModuleRig rig;
    Gun gun(rig);
    auto& barrel = GameObject::Create("Barrel", &gun.weapon->transform()).transform();
    barrel.SetLocalPosition({0, 0.8f, 0.4f});
    SetField(*gun.weapon, "_gunBarrels", std::vector<Ref<Transform>>{&barrel});
    gun.weapon->Shoot({0, 0, 10}, 0.4f);
    gun.weapon->Shoot({0, 0, 10}, 0.4f);  // trunk 1 uses the last barrel there is
    world.RunFor(0.2, 0.01);
    // Half of the 0.4 s delay has passed, so the barrel is at the far end of its kick, 0.3 behind
    // its rest at z = 0.4.
    EXPECT_NEAR(barrel.LocalPosition().z, 0.1f, 0.02f);
    world.RunFor(0.25, 0.01);
    // The second shot came while the barrel was already in use, yet it must return to the original
    // rest position, with no shift left over.
    EXPECT_TRUE(Near(barrel.LocalPosition(), {0, 0.8f, 0.4f}, 1e-4f));
}

TEST(RangedWeaponTest, RecoilAnimatorsAreRetimedToTheShot) {
    World world;
    ModuleRig rig;
    Gun gun(rig);
    auto& barrel = GameObject::Create("Barrel", &gun.weapon->transform()).transform();
    barrel.SetLocalPosition({0, 0.8f, 0.4f});
    auto& recoil = barrel.gameObject().AddComponent<MoveTween>();
    recoil.SetStartPosition({0, 0.8f, 0.4f});
    recoil.loopType = LoopType::Yoyo;
    // Two yoyo loops are one move out and one back, so a shot delay of 1 s leaves 0.5 s for each.
    recoil.loopCount = 2;
    SetField(*gun.weapon, "_tweenGunBarrels", std::vector<Ref<MoveTween>>{&recoil});
    SetField(*gun.weapon, "_gunRecoil", 0.5f);
    gun.weapon->Shoot({0, 0, 10}, 1.0f);
    EXPECT_EQ(recoil.Duration(), 0.5f);
    // The recoil of 0.5 is taken from the start position: 0.4 - 0.5 = -0.1.
    EXPECT_TRUE(Near(recoil.EndPosition(), {0, 0.8f, -0.1f}));
    world.RunFor(0.5, 0.01);
    EXPECT_NEAR(barrel.LocalPosition().z, -0.1f, 0.02f);
    world.RunFor(0.6, 0.01);
    EXPECT_TRUE(Near(barrel.LocalPosition(), {0, 0.8f, 0.4f}, 1e-4f));
}

}  // namespace
}  // namespace petri
