/*
 * Follows an enemy's health down to its death and through what death sets off: the drop, the
 * pool's EnemyKilled event, the body left behind and the return to the pool with full health. The
 * event runs inside TakeDamage, so a listener sees the enemy still active and listed. The tests
 * read results from the scene and the pool's living list, and put drops, body and bar into an
 * enemy's fields after it has spawned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Enemy.h"
#include "tests/game/enemies/EnemyRig.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::EnemyRig;
using test::SetField;

// Compares addresses, so a different enemy with the same values does not count.
bool Listed(const EnemyPoolManager& pool, const Enemy& enemy) {
    const auto& living = pool.LivingEnemies();
    return std::find(living.begin(), living.end(), &enemy) != living.end();
}

// Counts active objects of the active scene by name, so a coin resting inactive in its pool is
// left out.
int ActiveNamed(const char* name) {
    int count = 0;
    for (const auto& object : World::Instance().ActiveScene().Objects())
        if (object->Name() == name && object->ActiveInHierarchy()) ++count;
    return count;
}

// The lookup is dereferenced at once, so the coin record must be loaded first; the tests build
// their EnemyRig before calling this.
const PoolableObjectData& Coin() { return *Content::Instance().Find<PoolableObjectData>("Coin"); }

TEST(EnemyDamageTest, AKillDropsThenTellsThePoolWhileStillInPlayThenLeavesABodyAndGoesBack) {
    World world;
    EnemyRig rig;
    // The body template lives in the world's template scene, apart from the active one, so the
    // searches for sprite renderers below find spawned bodies and not the template.
    TemplateSlot bodySlot{"Body", &GameObject::CreateIn("Body", nullptr, std::make_unique<Transform>(), &world.Templates())};
    bodySlot.root->AddComponent<SpriteRenderer>();
    Enemy& enemy = rig.Spawn({3, 1, 4});
    // A rate of 100 makes the drop certain, so the order of events can be checked without chance.
    SetField(enemy, "_drops", std::vector<EnemyDrop>{{&Coin(), 100}});
    SetField(enemy, "_diePrefab", Template(&bodySlot));
    SetField(enemy, "_dieEffectColor", Color::Red());

    std::vector<std::string> seen;
    rig.pool->EnemyKilled.Add([&](Enemy& killed) {
        EXPECT_EQ(&killed, &enemy);
        EXPECT_TRUE(killed.gameObject().ActiveSelf());
        EXPECT_TRUE(Listed(*rig.pool, killed));
        EXPECT_EQ(ActiveNamed("Coin"), 1) << "the drop comes first";
        EXPECT_TRUE(World::Instance().FindObjectsOfType<SpriteRenderer>().empty()) << "the body comes after";
        seen.push_back("killed");
    });
    enemy.TakeDamage(20);

    EXPECT_EQ(seen, std::vector<std::string>{"killed"});
    EXPECT_FALSE(enemy.gameObject().ActiveSelf());
    EXPECT_FALSE(Listed(*rig.pool, enemy));
    EXPECT_EQ(enemy.transform().Parent(), rig.pool->PoolParent(EnemyType::Kokka));
    // Health and the dead flag are already reset on the way back to the pool, not at the next
    // spawn.
    EXPECT_EQ(enemy.Health(), 20.0f);
    EXPECT_FALSE(enemy.IsDead());

    auto bodies = world.FindObjectsOfType<SpriteRenderer>();
    ASSERT_EQ(bodies.size(), 1u);
    const Transform& body = bodies[0]->transform();
    // The body keeps the enemy's x and z but lies at height 0.5, though the enemy stood at 1.
    EXPECT_TRUE(Vec3::Approximately(body.Position(), {3, 0.5f, 4}));
    EXPECT_EQ(body.LocalScale(), Vec3(2, 2, 2));
    EXPECT_LT(Quat::Angle(body.Rotation(), Quat::Euler(90, 0, 0)), 1e-3f);
    EXPECT_EQ(bodies[0]->color, Color::Red());

    // Halfway through the fade the alpha lies strictly between 0 and 1; the next run brings the
    // total to 3.1 s, just past its end.
    world.RunFor(1.5);
    ASSERT_EQ(world.FindObjectsOfType<SpriteRenderer>().size(), 1u);
    EXPECT_GT(bodies[0]->color.a, 0.0f);
    EXPECT_LT(bodies[0]->color.a, 1.0f);
    world.RunFor(1.6);
    EXPECT_TRUE(world.FindObjectsOfType<SpriteRenderer>().empty()) << "the body fades out in 3 s and goes";
}

TEST(EnemyDamageTest, TheBarFollowsTheAnchorShowsEveryHitAndIsResetAtDeath) {
    World world;
    EnemyRig rig;
    test::TrainRig bars;  // for its bar template
    Enemy& enemy = rig.Spawn({0, 0, 0});
    Transform& anchor = GameObject::Create("Anchor", &enemy.transform()).transform();
    SetField(enemy, "_healthBarPrefab", Ref<HealthBar>(bars.barPrefab));
    SetField(enemy, "_healthBarTargetTransform", Ref<Transform>(&anchor));
    // Init runs again now that the bar template and the anchor are set, since it is what makes the
    // bar.
    enemy.Init(EnemyType::Kokka, *rig.pool, *rig.pool->PoolParent(EnemyType::Kokka));
    HealthBar* bar = nullptr;
    // The bar is recognised by what it follows, so other bars in the world cannot be taken for it.
    for (HealthBar* candidate : world.FindObjectsOfType<HealthBar>(true))
        if (candidate->ObjectToFollow() == &anchor) bar = candidate;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->MaxHealth(), 20.0f);
    EXPECT_FALSE(test::Shown(*bar));
    enemy.TakeDamage(15);
    // 20 - 15 leaves 5, and 5 / 20 = 0.25.
    EXPECT_FLOAT_EQ(test::Fill(*bar), 0.25f);
    EXPECT_TRUE(test::Shown(*bar));
    enemy.TakeDamage(5);
    EXPECT_FLOAT_EQ(test::Fill(*bar), 1.0f);
    EXPECT_FALSE(test::Shown(*bar)) << "ready for the next life";
}

TEST(EnemyDamageTest, AHitOfExactlyTheRemainingHealthKills) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    int kills = 0;
    rig.pool->EnemyKilled.Add([&](Enemy&) { ++kills; });
    enemy.TakeDamage(12);
    EXPECT_EQ(enemy.Health(), 8.0f);
    EXPECT_EQ(kills, 0);
    enemy.TakeDamage(8);
    EXPECT_EQ(kills, 1);
}

TEST(EnemyDamageTest, NothingHappensForAHitOfZeroOrLess) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    for (float damage : {0.0f, -5.0f}) enemy.TakeDamage(damage);
    EXPECT_EQ(enemy.Health(), 20.0f);
}

// Extra damage may push health below zero, 20 - 25 = -5, and the enemy stays in play until a
// TakeDamage above zero finds it there.
TEST(EnemyDamageTest, ExtraDamageNeverKillsButTheNextRealHitDoes) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    int kills = 0;
    rig.pool->EnemyKilled.Add([&](Enemy&) { ++kills; });
    enemy.TakeExtraDamage(25);
    EXPECT_EQ(enemy.Health(), -5.0f);
    EXPECT_TRUE(enemy.gameObject().ActiveSelf());
    EXPECT_EQ(kills, 0);
    enemy.TakeDamage(0.5f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(enemy.gameObject().ActiveSelf());
}

TEST(EnemyDamageTest, PercentalDamageIsAShareOfTheFullHealth) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.TakePercentalDamage(0.25f);
    EXPECT_EQ(enemy.Health(), 15.0f);
}

// The listener's hit lands while the first kill is still under way. It must neither start a second
// kill, which would call the listener again, nor come off the restored health: 20, not 15.
TEST(EnemyDamageTest, AHitOnAnEnemyBeingKilledDoesNotReturnItTwice) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    int kills = 0;
    // A listener that hits the dying enemy again, as a bomb's blast could.
    rig.pool->EnemyKilled.Add([&](Enemy& killed) {
        ++kills;
        killed.TakeDamage(5);
    });
    enemy.TakeDamage(30);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(enemy.Health(), 20.0f);
}

TEST(EnemyDamageTest, DropsFollowTheRunningSumOfRates) {
    World world;
    EnemyRig rig;
    // A fixed seed gives the same rolls in each run.
    Random::InitState(3);
    Enemy& enemy = rig.Spawn({0, 0, 0});
    SetField(enemy, "_drops", std::vector<EnemyDrop>{{&Coin(), 30}});
    int drops = 0;
    constexpr int kDeaths = 2000;
    for (int i = 0; i < kDeaths; ++i) {
        // Dropped coins stay in the scene, so a roll is counted as the difference it makes.
        const int before = ActiveNamed("Coin");
        enemy.DropItems();
        drops += ActiveNamed("Coin") - before;
    }
    // With 2000 rolls at 30 percent the standard deviation of the share is about 0.01, so the
    // tolerance is about three of them.
    EXPECT_NEAR(static_cast<double>(drops) / kDeaths, 0.30, 0.03);
}

TEST(EnemyDamageTest, AtMostOneItemDropsAndNothingWithoutRates) {
    World world;
    EnemyRig rig;
    Random::InitState(5);
    Enemy& enemy = rig.Spawn({0, 0, 0});
    // Both entries are certain on their own, yet the first one reached ends the roll.
    SetField(enemy, "_drops", std::vector<EnemyDrop>{{&Coin(), 100}, {&Coin(), 100}});
    enemy.DropItems();
    EXPECT_EQ(ActiveNamed("Coin"), 1);
    SetField(enemy, "_drops", std::vector<EnemyDrop>{});
    for (int i = 0; i < 20; ++i) enemy.DropItems();
    EXPECT_EQ(ActiveNamed("Coin"), 1);
}

}  // namespace
}  // namespace petri
