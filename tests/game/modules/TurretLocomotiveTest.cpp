/*
 * Runs a Gatling locomotive against standing enemies and checks its firing rhythm, its line of
 * fire, its bullet and flash, and the sweep of its gun. Gatling builds the locomotive with its gun
 * and muzzle, and the world's frames then make it fire by itself. Hits steps the world and turns
 * drops in an enemy's health into a list of times, from which the tests read the pauses between
 * shots.
 */
#include "game/modules/TurretLocomotive.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/modules/Bullet.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/modules/ModuleRig.h"

namespace petri {
namespace {

using test::ModuleRig;
using test::Near;
using test::SetField;

// A Gatling locomotive at the origin facing +z, its muzzle ahead of it.
struct Gatling {
    explicit Gatling(ModuleRig& rig, bool sweep = false) {
        GameObject& object = GameObject::Create("Gatling");
        // Stays open until the constructor ends, so the parts are added and the fields set within
        // one batch.
        World::BuildBatch batch(World::Instance());
        locomotive = &object.AddComponent<TurretLocomotive>();
        gun = &GameObject::Create("Gun", &object.transform()).transform();
        gun->SetLocalPosition({0, 1, 0});
        auto& muzzle = GameObject::Create("Muzzle", gun);
        muzzle.transform().SetLocalPosition({0, 0, 1});
        flash = &muzzle.AddComponent<ParticleSystem>();
        // Kept from starting by itself, so that a playing flash tells of a shot.
        flash->playOnAwake = false;
        SetField(*locomotive, "_bulletPos", &muzzle.transform());
        SetField(*locomotive, "_muzzles", std::vector<Ref<ParticleSystem>>{flash});
        SetField(*locomotive, "_bullet", &rig.BulletData());
        // Without a sweep the locomotive is not given the gun to turn, and the line of fire stays
        // along +z.
        if (sweep) SetField(*locomotive, "_gun", gun);
        locomotive->pool = rig.items;
    }

    // Game times at which enemy lost health, over the given time.
    static std::vector<float> Hits(World& world, const Enemy& enemy, double seconds) {
        std::vector<float> times;
        float health = enemy.Health();
        const double end = Time::SecondsPrecise() + seconds;
        while (Time::SecondsPrecise() < end) {
            world.Frame(0.02);
            // Compares health once per frame of 0.02 s, so two hits within one frame would count
            // as one.
            if (enemy.Health() < health) times.push_back(Time::Seconds());
            health = enemy.Health();
        }
        return times;
    }

    TurretLocomotive* locomotive = nullptr;
    Transform* gun = nullptr;
    ParticleSystem* flash = nullptr;
};

TEST(TurretLocomotiveTest, FiresOncePerAttackPauseWhileAnEnemyIsInTheLine) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Target({0, 0, 6});
    Enemy& aside = rig.Target({5, 0, 6});
    Gatling gatling(rig);
    const auto hits = Gatling::Hits(world, enemy, 3.5);
    // The shots fall at about 1, 2 and 3 s, and the next would come after the 3.5 s are over. Each
    // takes 1 health, which leaves 17 of 20.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0], 1.0f, 0.05f);
    EXPECT_NEAR(hits[1] - hits[0], 1.0f, 0.03f);
    EXPECT_NEAR(hits[2] - hits[1], 1.0f, 0.03f);
    EXPECT_EQ(enemy.Health(), 17.0f);
    EXPECT_EQ(aside.Health(), 20.0f);
}

TEST(TurretLocomotiveTest, ChecksTheLineEveryTenthOfASecondUntilAnEnemyStandsInIt) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Target({5, 0, 6});
    Gatling gatling(rig);
    // Runs past the first pause of 1 s with the line empty, so the gun is already checking for an
    // enemy when one steps in.
    world.RunFor(1.45, 0.02);
    EXPECT_EQ(enemy.Health(), 20.0f);
    enemy.transform().SetPosition({0, 0, 6});
    const auto hits = Gatling::Hits(world, enemy, 1.8);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_GT(hits[0], 1.45f);
    // The next check is at most 0.1 s after the move at 1.45 s; the rest of the margin allows for
    // frame steps.
    EXPECT_LE(hits[0], 1.6f);
    EXPECT_NEAR(hits[1] - hits[0], 1.0f, 0.03f);
}

TEST(TurretLocomotiveTest, AnAttackSpeedUpgradeOfTwoHalvesThePause) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Target({0, 0, 6});
    Gatling gatling(rig);
    gatling.locomotive->ConfirmUpgrade(UpgradeType::AttackSpeed, 2);
    EXPECT_EQ(gatling.locomotive->AttackSpeed(), 2.0f);
    const auto hits = Gatling::Hits(world, enemy, 2.6);
    // Even if the first shot takes the full second, hits at 1, 1.5, 2 and 2.5 s fit into 2.6 s.
    ASSERT_GE(hits.size(), 4u);
    // Starts at 2, so the gap between the first two hits is not checked.
    for (std::size_t i = 2; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5f, 0.03f) << i;
}

TEST(TurretLocomotiveTest, OneShotHurtsEveryEnemyInTheLineAndSendsABulletWithAFlash) {
    World world;
    ModuleRig rig;
    Enemy& near = rig.Target({0, 0, 4});
    // Half a unit off the axis and behind the near enemy, this one must be hit too: the shot
    // neither stops at the first enemy nor needs a dead centre hit.
    Enemy& far = rig.Target({0.5f, 0, 12});
    Gatling gatling(rig);
    // Long enough for the shot at 1 s but not for a second, hence one bullet and 1 health lost by
    // each enemy.
    world.RunFor(1.1, 0.02);
    EXPECT_EQ(near.Health(), 19.0f);
    EXPECT_EQ(far.Health(), 19.0f);
    EXPECT_TRUE(gatling.flash->IsPlaying());
    const auto bullets = world.FindObjectsOfType<Bullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->Speed(), 55.0f);
    EXPECT_TRUE(Near(bullets[0]->ShootDir(), {0, 0, 1}));
    // With no collider to end at, the bullet is not tied to one of the enemies it passes.
    EXPECT_EQ(bullets[0]->HitCollider(), nullptr);
}

TEST(TurretLocomotiveTest, TheGunSweepsThirtyDegreesUnlessAnimationsAreOff) {
    for (const bool animated : {true, false}) {
        World world;
        ModuleRig rig;
        Gatling gatling(rig, true);
        if (!animated) gatling.locomotive->TurnOffAnimations();
        world.RunFrames(1, 0.02);
        const float start = Vec3::SignedAngle(Vec3::Forward(), gatling.gun->Forward(), Vec3::Up());
        world.RunFor(1.0, 0.02);
        const float side = Vec3::SignedAngle(Vec3::Forward(), gatling.gun->Forward(), Vec3::Up());
        world.RunFor(1.0, 0.02);
        const float back = Vec3::SignedAngle(Vec3::Forward(), gatling.gun->Forward(), Vec3::Up());
        if (animated) {
            EXPECT_NEAR(start, -15.0f, 1.0f);
            EXPECT_NEAR(side, 15.0f, 1.0f);
            // The gun goes from -15 to 15 degrees in one second and back in the next, so a full
            // sweep takes two.
            EXPECT_NEAR(back, -15.0f, 1.0f);
        } else {
            EXPECT_NEAR(start, 0.0f, 1e-3f);
            EXPECT_NEAR(side, 0.0f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace petri
