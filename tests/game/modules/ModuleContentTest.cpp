/*
 * Loads the embedded game content and checks that the gun wagons, the bullet pool and the Gatling
 * locomotive are wired the way their code needs. SetUp registers the kinds and loads the content,
 * then each test finds its data by name. Prefabs are instantiated where the links between their
 * parts matter, and GetField reads the component fields.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/assets/Content.h"
#include "game/GameContent.h"
#include "game/core/WagonDatabase.h"
#include "game/modules/Bullet.h"
#include "game/modules/ModuleKinds.h"
#include "game/modules/RangedWeapon.h"
#include "game/modules/TurretLocomotive.h"
#include "game/train/Wagon.h"
#include "tests/game/modules/FieldGetter.h"

namespace petri {
namespace {

using test::GetField;

// Damage a gun deals per second when every projectile hits: one salvo per reload and delays.
float Strength(RangedWeapon& gun) {
    const auto delays = GetField<std::vector<float>>(gun, "_shootsDelay");
    const float shots = delays.empty() ? 1.0f : static_cast<float>(delays.size());
    // The first delay is not part of the cycle, only those between shots. With damage 2, 3
    // projectiles, delays {0.5, 0.1} and a reload of 1 s, this gives 2 * 3 * 2 / 1.1, about 10.9.
    // The check for an empty list also keeps begin() + 1 from stepping past the end.
    const float cycle = GetField<float>(gun, "_reloadTime") +
                        (delays.empty() ? 0.0f : std::accumulate(delays.begin() + 1, delays.end(), 0.0f));
    return GetField<float>(gun, "_damage") * static_cast<float>(GetField<int>(gun, "_projectilesCountOnShot")) * shots /
           cycle;
}

class ModuleContentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        RegisterModuleKinds();
        const LoadResult result = Content::Instance().LoadEmbedded();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on content that
        // failed to load.
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    World world;
};

TEST_F(ModuleContentTest, EveryGunWagonLevelIsArmedAndStrongerThanTheOneBefore) {
    for (const char* kind : {"Turret", "Shotgun"}) {
        const auto* data = Content::Instance().Find<DataWagon>(kind);
        ASSERT_NE(data, nullptr) << kind;
        ASSERT_EQ(data->Prefabs.size(), 3u) << kind;
        // Reset for each kind, so levels are compared only within their own kind, and the first
        // level just needs values above zero.
        float strength = 0;
        float health = 0;
        for (const Template& prefab : data->Prefabs) {
            const std::string& name = prefab.Name();
            GameObject& copy = prefab.Instantiate();
            Wagon* wagon = copy.GetComponent<Wagon>();
            ASSERT_NE(wagon, nullptr) << name;
            auto* gun = dynamic_cast<RangedWeapon*>(wagon->Module());
            ASSERT_NE(gun, nullptr) << name;
            EXPECT_TRUE(gun->CanDealDamage()) << name;
            EXPECT_EQ(&gun->gameObject(), &copy) << name;
            const auto trunks = GetField<std::vector<Ref<Transform>>>(*gun, "_trunks");
            const auto muzzles = GetField<std::vector<Ref<ParticleSystem>>>(*gun, "_muzzles");
            ASSERT_FALSE(trunks.empty()) << name;
            EXPECT_EQ(trunks.size(), muzzles.size()) << name;
            // The trunks must belong to this copy; a reference still pointing into the prefab
            // would have another root.
            for (const auto& trunk : trunks) EXPECT_EQ(&trunk->Root(), &copy.transform()) << name;
            EXPECT_NE(GetField<const PoolableObjectData*>(*gun, "_bullet"), nullptr) << name;
            // Each level must beat the one before by more than 30 percent: after a strength of 10,
            // the next must exceed 13.
            EXPECT_GT(Strength(*gun), strength * 1.3f) << name;
            EXPECT_GT(wagon->MaxHealth(), health) << name;
            strength = Strength(*gun);
            health = wagon->MaxHealth();
        }
    }
}

TEST_F(ModuleContentTest, BulletsArePooledWithTheirFlight) {
    const auto* bullets = Content::Instance().Find<PoolableObjectData>("Bullet");
    ASSERT_NE(bullets, nullptr);
    EXPECT_GE(bullets->InitCount(), 20);
    EXPECT_NE(bullets->Prefab().Root().GetComponent<Bullet>(), nullptr);
    const auto* database = Content::Instance().Find<WagonDatabase>("Wagons");
    ASSERT_NE(database, nullptr);
    EXPECT_GE(database->DataWagons.size(), 2u);
}

TEST_F(ModuleContentTest, TheGatlingLocomotiveFiresAlongItsHeadingFromItsGun) {
    GameObject& copy = Content::Instance().FindTemplate("Locomotive_Gatling").Instantiate();
    auto* gatling = copy.GetComponent<TurretLocomotive>();
    ASSERT_NE(gatling, nullptr);
    const auto muzzle = GetField<Ref<Transform>>(*gatling, "_bulletPos");
    ASSERT_TRUE(muzzle);
    // For unit vectors, a dot product above 0.999 means less than about 2.6 degrees between them.
    EXPECT_GT(Vec3::Dot(muzzle->Forward(), copy.transform().Forward()), 0.999f);
    EXPECT_GT(muzzle->Position().y, 0.5f);
    const auto gun = GetField<Ref<Transform>>(*gatling, "_gun");
    ASSERT_TRUE(gun);
    // Being below the gun in the hierarchy, the muzzle turns along with it.
    EXPECT_TRUE(muzzle->IsChildOf(*gun));
    EXPECT_EQ(GetField<std::vector<Ref<ParticleSystem>>>(*gatling, "_muzzles").size(), 1u);
    EXPECT_NE(GetField<const PoolableObjectData*>(*gatling, "_bullet"), nullptr);
}

}  // namespace
}  // namespace petri
