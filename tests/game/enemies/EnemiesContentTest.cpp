/*
 * Loads the enemy templates and pool records as the game data has them and checks that they are
 * wired together correctly. Most tests instantiate a template and follow its references: colliders
 * and damage receivers to their enemy, segments to the part in front, summoners to the kinds they
 * call in. Content has to be loaded into a fresh World before a template is looked up. One test
 * goes further and spawns an enemy through a rig, to see the effects that damage and death leave
 * in the scene.
 */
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
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/enemies/ChainEnemy.h"
#include "game/enemies/FractionalEnemyController.h"
#include "game/enemies/KokkaMother.h"
#include "game/enemies/MainEnemy.h"
#include "game/enemies/PartEnemy.h"
#include "game/enemies/SegmentLink.h"
#include "game/enemies/Summoner.h"
#include "game/enemies/UpgradedChainEnemy.h"
#include "tests/game/modules/FieldGetter.h"
#include "tests/game/enemies/EnemyContent.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyContentFiles;
using test::EnemyRig;

// These names serve both as template names and as EnemyType names, so an entry must be valid as
// both. They are the kinds built on MainEnemy; the other kinds are in kRoster.
const char* const kKinds[] = {"Kokka", "Kokka_Big", "Infusoria", "Infusoria_Big", "Infusoria_Giant", "Ranger"};

TEST(EnemiesContentTest, EveryWalkingKindLoadsWiredToItselfWithItsTwoColliders) {
    World world;
    const LoadResult result = Content::Instance().LoadFiles(EnemyContentFiles());
    ASSERT_TRUE(result.Ok()) << result.ToString();
    // Holds the first renderer's material name with the renderer count, plus the trigger radius.
    // Two kinds that agree on all of these collapse into one entry, and the size check at the end
    // fails.
    std::set<std::tuple<std::string, float>> looks;
    for (const char* name : kKinds) {
        SCOPED_TRACE(name);
        const Template prefab = Content::Instance().FindTemplate(name);
        ASSERT_TRUE(prefab);
        GameObject& copy = prefab.Instantiate();
        EXPECT_EQ(copy.Layer(), 8) << "weapons hit layer 8";
        auto* enemy = copy.GetComponent<MainEnemy>();
        ASSERT_NE(enemy, nullptr);
        // The references must lead to this copy's enemy; one left on the template would send
        // damage and pushes to the wrong object.
        EXPECT_EQ(copy.GetComponent<EnemyDamageable>()->Enemy(), enemy);
        EXPECT_EQ(copy.GetComponent<EnemyPushComponent>()->enemy.Get(), enemy);
        ASSERT_NE(copy.GetComponent<Outline>(), nullptr);
        EXPECT_FALSE(copy.GetComponent<Outline>()->Enabled());
        ASSERT_NE(copy.GetComponent<Rigidbody>(), nullptr);
        auto* trigger = copy.GetComponent<SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        // The root's collider is a trigger, while the wall sensor below has a solid one on a child
        // with its own body.
        EXPECT_TRUE(trigger->isTrigger);
        Transform* sensor = copy.transform().Find("WallSensor");
        ASSERT_NE(sensor, nullptr);
        EXPECT_EQ(sensor->gameObject().GetComponent<EnemyWallSensor>()->enemy.Get(), enemy);
        EXPECT_NE(sensor->gameObject().GetComponent<Rigidbody>(), nullptr) << "its contacts stay its own";
        EXPECT_FALSE(sensor->gameObject().GetComponent<SphereCollider>()->isTrigger);
        // Keeps weapons, which hit layer 8, from striking the wall sensor as well as the enemy.
        EXPECT_NE(sensor->gameObject().Layer(), 8);
        EXPECT_NE(copy.transform().Find("BarAnchor"), nullptr);
        const auto renderers = copy.GetComponentsInChildren<MeshRenderer>();
        ASSERT_FALSE(renderers.empty());
        looks.insert({renderers[0]->sharedMaterial()->Name() + "/" + std::to_string(renderers.size()), trigger->radius});
    }
    EXPECT_EQ(looks.size(), std::size(kKinds)) << "each kind looks and measures its own";
}

// Which class each of the other kinds is, by template.
struct RosterCase {
    const char* kind;
    const char* component;
};
// Each name must be a value of EnemyType, since the test dereferences the conversion without
// checking it. The names also become test names, so they must be unique and use only letters,
// digits and underscores.
const RosterCase kRoster[] = {
    {"Worm", "ChainEnemy"},           {"Worm_Big", "UpgradedChainEnemy"}, {"Worm_Giant", "FractionalEnemyController"},
    {"Kokka_Mother", "KokkaMother"},  {"Kokka_Mother_M", "KokkaMother"},  {"Worm_Giant_M", "Summoner"},
    {"Infusoria_Giant_M", "Summoner"},
};

class RosterContentTest : public testing::TestWithParam<RosterCase> {};

TEST_P(RosterContentTest, TheKindIsPooledAsItsClassWithItsOwnLook) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    const PoolData* record = Content::Instance().Find<PoolDatabase>("EnemyPool")->FindPoolOfType(*EnumFromName<EnemyType>(GetParam().kind));
    ASSERT_NE(record, nullptr);
    EXPECT_GT(record->Count, 0);
    const Template prefab = record->Prefab;
    ASSERT_TRUE(prefab);
    GameObject& copy = prefab.Instantiate();
    EXPECT_EQ(copy.Layer(), 8);
    auto* enemy = copy.GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    // Compares the registered name of the actual class. A cast would not do: a KokkaMother is also
    // a Summoner and would pass as one.
    EXPECT_EQ(ComponentRegistry::KindOf(*enemy)->name, GetParam().component);
    std::set<std::string> materials;
    for (MeshRenderer* renderer : copy.GetComponentsInChildren<MeshRenderer>(true)) materials.insert(renderer->sharedMaterial()->Name());
    EXPECT_GE(materials.size(), 2u) << "a body and its markings";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RosterContentTest, testing::ValuesIn(kRoster),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(EnemiesContentTest, WormSegmentsAreHitTargetsOfTheirWormAndHangOnTheSegmentInFront) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    // Both are fetched as ChainEnemy, the upgraded worm being a kind of it. The copies are not
    // spawned from the pool.
    for (const char* name : {"Worm", "Worm_Big"}) {
        SCOPED_TRACE(name);
        GameObject& copy = Content::Instance().FindTemplate(name).Instantiate();
        auto* worm = copy.GetComponent<ChainEnemy>();
        ASSERT_GE(worm->Parts().size(), 4u);
        EXPECT_EQ(worm->Parts()[0].Get(), &copy.transform());
        // Highlights and scale objects run parallel to the parts, so index i means the same
        // segment in all three lists.
        EXPECT_EQ(worm->highlights.size(), worm->Parts().size());
        EXPECT_EQ(worm->ScaleObjects.size(), worm->Parts().size());
        for (std::size_t i = 1; i < worm->Parts().size(); ++i) {
            GameObject& segment = worm->Parts()[i]->gameObject();
            EXPECT_EQ(segment.Layer(), 8) << "weapons hit it";
            // Segments have no health of their own here: a hit on one is passed to the worm that
            // owns it.
            EXPECT_EQ(segment.GetComponent<EnemyDamageable>()->Enemy(), worm);
            EXPECT_TRUE(segment.GetComponent<SphereCollider>()->isTrigger);
            EXPECT_NE(worm->ScaleObjects[i].Get(), worm->Parts()[i].Get()) << "the model grows, not the segment";
            auto* link = segment.GetComponent<SegmentLink>();
            // The plain worm's body is pulled by rope links; the upgraded one pulls its own.
            if (std::string(name) == "Worm") {
                ASSERT_NE(link, nullptr);
                // The links form a chain: part 1 follows the head, part 2 follows part 1, and so
                // on. Linking them all to the head would fail from part 2 on.
                EXPECT_EQ(link->leader.Get(), worm->Parts()[i - 1].Get());
            } else {
                EXPECT_EQ(link, nullptr);
            }
        }
    }
}

TEST(EnemiesContentTest, TheGiantWormIsPartsThatReleaseWormsAndEachHasItsBarAndWallSensor) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    GameObject& copy = Content::Instance().FindTemplate("Worm_Giant").Instantiate();
    auto* giant = copy.GetComponent<FractionalEnemyController>();
    EXPECT_EQ(giant->spawnType, EnemyType::Worm);
    ASSERT_GE(giant->EnemyParts().size(), 3u);
    for (const auto& part : giant->EnemyParts()) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->gameObject().Layer(), 8);
        // Unlike a worm's segment, each part is its own enemy, so a hit on it is charged to that
        // part and not to the whole giant.
        EXPECT_EQ(part->GetComponent<EnemyDamageable>()->Enemy(), part.Get());
        // The field is private and has to be read by name; an empty reference would leave the part
        // without a place for its health bar.
        EXPECT_TRUE(test::GetField<Ref<Transform>>(*part, "_healthBarTargetTransform"));
        EXPECT_EQ(part->transform().Find("WallSensor")->gameObject().GetComponent<EnemyWallSensor>()->enemy.Get(), part.Get());
    }
}

TEST(EnemiesContentTest, SummonersCallInPooledKindsThroughAPortalAndMothersShowTheirShockWave) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    const auto* pools = Content::Instance().Find<PoolDatabase>("EnemyPool");
    for (const char* name : {"Kokka_Mother", "Kokka_Mother_M", "Worm_Giant_M", "Infusoria_Giant_M"}) {
        SCOPED_TRACE(name);
        GameObject& copy = Content::Instance().FindTemplate(name).Instantiate();
        auto* summoner = copy.GetComponent<Summoner>();
        ASSERT_FALSE(summoner->data.DataEnemies.empty());
        for (const DataEnemy& entry : summoner->data.DataEnemies) {
            // Checked before the next line dereferences the record. A summoned kind without a pool
            // record could not be supplied.
            ASSERT_NE(pools->FindPoolOfType(entry.Type), nullptr);
            const Template summoned = pools->FindPoolOfType(entry.Type)->Prefab;
            // Looks at the template's root directly, so no copy has to be made just to learn the
            // class.
            const std::string kind = ComponentRegistry::KindOf(*summoned.Root().GetComponent<Enemy>())->name;
            EXPECT_NE(kind, "FractionalEnemyController") << "its split would be counted as summoned";
        }
        EXPECT_GT(summoner->data.EnemySpawnDelay, 0.0f) << "it stands still while the portal opens";
        EXPECT_TRUE(summoner->data.PortalPrefab);
        ASSERT_NE(copy.GetComponent<Animator>(), nullptr) << "it pulses";
        // The list mixes plain summoners and mothers; the shock wave and the animator reference
        // are asked of mothers alone.
        if (auto* mother = dynamic_cast<KokkaMother*>(summoner)) {
            EXPECT_EQ(test::GetField<Ref<Animator>>(*mother, "_anim").Get(), copy.GetComponent<Animator>());
            EXPECT_NE(copy.transform().Find("ShockWave"), nullptr);
        }
    }
}

TEST(EnemiesContentTest, ThePoolRecordsNameEveryWalkingKind) {
    World world;
    ASSERT_TRUE(Content::Instance().LoadFiles(EnemyContentFiles()).Ok());
    const auto* pools = Content::Instance().Find<PoolDatabase>("EnemyPool");
    ASSERT_NE(pools, nullptr);
    // Validate returns the problems it finds, so empty means that the records passed.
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
    // Hurts without killing, so there is a burst and the enemy can still be hit. The burst is
    // counted before the second hit, which may add its own effects.
    enemy.TakeDamage(10);
    auto bursts = world.FindObjectsOfType<ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->startColor, *Color::FromHex("#6CC24A"));
    enemy.TakeDamage(100);
    const auto stains = world.FindObjectsOfType<SpriteRenderer>();
    // The stain is the only sprite in the world at this point, so any other sprite would break the
    // count.
    ASSERT_EQ(stains.size(), 1u);
    const Vec3 at = stains[0]->transform().Position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    EXPECT_GT(at.y, 0.0f) << "above the floor";
    EXPECT_LT(at.y, 0.1f);
    // The sprite's forward axis must be vertical. The absolute value accepts facing up or down,
    // since both lie flat.
    EXPECT_NEAR(std::abs(Vec3::Dot(stains[0]->transform().Forward(), Vec3::Up())), 1.0f, 1e-4f) << "lying flat";
    // Searches again afterwards, because the pointers found earlier may refer to objects that are
    // now gone.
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
    // Looping keeps the sparks going for as long as the portal is there, unlike the burst of a
    // hit, which ends by itself.
    EXPECT_TRUE(portal.GetComponentInChildren<ParticleSystem>()->looping);
}

}  // namespace
}  // namespace petri
