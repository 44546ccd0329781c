#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyDamageable.h"
#include "game/enemies/EnemyPushComponent.h"
#include "game/enemies/EnemyWallSensor.h"
#include "game/enemies/MainEnemy.h"
#include "tests/game/enemies/EnemyContent.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyContentFiles;
using test::EnemyRig;

const char* const kKinds[] = {"Kokka", "Kokka_Big", "Infusoria", "Infusoria_Big", "Infusoria_Giant", "Ranger"};

TEST(EnemiesContentTest, EveryWalkingKindLoadsWiredToItselfWithItsTwoColliders) {
    World world;
    const LoadResult result = Content::Instance().LoadFiles(EnemyContentFiles());
    ASSERT_TRUE(result.Ok()) << result.ToString();
    std::set<std::tuple<std::string, float>> looks;
    for (const char* name : kKinds) {
        SCOPED_TRACE(name);
        const Template prefab = Content::Instance().FindTemplate(name);
        ASSERT_TRUE(prefab);
        GameObject& copy = prefab.Instantiate();
        EXPECT_EQ(copy.Layer(), 8) << "weapons hit layer 8";
        auto* enemy = copy.GetComponent<MainEnemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(copy.GetComponent<EnemyDamageable>()->Enemy(), enemy);
        EXPECT_EQ(copy.GetComponent<EnemyPushComponent>()->enemy.Get(), enemy);
        ASSERT_NE(copy.GetComponent<Outline>(), nullptr);
        EXPECT_FALSE(copy.GetComponent<Outline>()->Enabled());
        ASSERT_NE(copy.GetComponent<Rigidbody>(), nullptr);
        auto* trigger = copy.GetComponent<SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        Transform* sensor = copy.transform().Find("WallSensor");
        ASSERT_NE(sensor, nullptr);
        EXPECT_EQ(sensor->gameObject().GetComponent<EnemyWallSensor>()->enemy.Get(), enemy);
        EXPECT_NE(sensor->gameObject().GetComponent<Rigidbody>(), nullptr) << "its contacts stay its own";
        EXPECT_FALSE(sensor->gameObject().GetComponent<SphereCollider>()->isTrigger);
        EXPECT_NE(sensor->gameObject().Layer(), 8);
        EXPECT_NE(copy.transform().Find("BarAnchor"), nullptr);
        const auto renderers = copy.GetComponentsInChildren<MeshRenderer>();
        ASSERT_FALSE(renderers.empty());
        looks.insert({renderers[0]->sharedMaterial()->Name() + "/" + std::to_string(renderers.size()), trigger->radius});
    }
    EXPECT_EQ(looks.size(), std::size(kKinds)) << "each kind looks and measures its own";
}

TEST(EnemiesContentTest, ThePoolRecordsNameEveryWalkingKind) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    const auto* pools = Content::Instance().Find<PoolDatabase>("EnemyPool");
    ASSERT_NE(pools, nullptr);
    EXPECT_TRUE(pools->Validate().empty());
    for (const char* name : kKinds) {
        const PoolData* record = pools->FindPoolOfType(*EnumFromName<EnemyType>(name));
        ASSERT_NE(record, nullptr) << name;
        EXPECT_TRUE(record->Prefab) << name;
        EXPECT_GT(record->Count, 0);
    }
}

TEST(EnemiesContentTest, AKilledGermLeavesAFlatStainOnTheFloorAndABurstThatClearsItself) {
    World world;
    EnemyRig rig(EnemyContentFiles());
    rig.SetPoolDatabase("EnemyPool");
    Enemy& enemy = rig.Spawn({2, 0, 3});
    world.RunFor(0.5, 0.02);
    enemy.TakeDamage(10);
    auto bursts = world.FindObjectsOfType<ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->startColor, *Color::FromHex("#6CC24A"));
    enemy.TakeDamage(100);
    const auto stains = world.FindObjectsOfType<SpriteRenderer>();
    ASSERT_EQ(stains.size(), 1u);
    const Vec3 at = stains[0]->transform().Position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    EXPECT_GT(at.y, 0.0f) << "above the floor";
    EXPECT_LT(at.y, 0.1f);
    EXPECT_NEAR(std::abs(Vec3::Dot(stains[0]->transform().Forward(), Vec3::Up())), 1.0f, 1e-4f) << "lying flat";
    world.RunFor(3.2, 0.02);
    EXPECT_TRUE(world.FindObjectsOfType<ParticleSystem>().empty());
    EXPECT_TRUE(world.FindObjectsOfType<SpriteRenderer>().empty());
}

TEST(EnemiesContentTest, ThePortalIsAFlatRingWithSparks) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    GameObject& portal = Content::Instance().FindTemplate("Portal").Instantiate();
    const auto sprites = portal.GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 2u);
    for (SpriteRenderer* sprite : sprites)
        EXPECT_NEAR(std::abs(Vec3::Dot(sprite->transform().Forward(), Vec3::Up())), 1.0f, 1e-4f);
    ASSERT_NE(portal.GetComponentInChildren<ParticleSystem>(), nullptr);
    EXPECT_TRUE(portal.GetComponentInChildren<ParticleSystem>()->looping);
}

}  // namespace
}  // namespace petri
