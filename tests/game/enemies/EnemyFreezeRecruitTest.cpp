/*
 * Checks the two timed states of an enemy, frozen and recruited: what they switch on, when they
 * end and what a death in the middle leaves behind. The tests step the world in frames of 0.02 s
 * and note the game time at which a state ends, with a tolerance of 0.03 s to allow for whole
 * frames. Tests about a next life spawn until the pool returns the same object, because leftover
 * timers or flags would show up there.
 */
#include <gtest/gtest.h>

#include "engine/render/Outline.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyRig;

// Runs frames of 0.02 s until the predicate holds; returns the game time it first held, or -1.
template <class Predicate>
double FirstTimeWhen(World& world, double limit, Predicate holds) {
    // The limit is a point in game time, not a duration, so a caller that starts late adds its own
    // start time. A frame runs before the first check.
    while (Time::SecondsPrecise() < limit) {
        world.Frame(0.02);
        if (holds()) return Time::SecondsPrecise();
    }
    // No expected end lies near -1, so a state that never ends fails the caller's check.
    return -1;
}

Outline& GiveOutline(Enemy& enemy) {
    auto& outline = enemy.gameObject().AddComponent<Outline>();
    // Starts switched off, so an outline seen later was switched on by the enemy.
    outline.SetEnabled(false);
    enemy.Awake();  // finds it, as a template carrying one would at creation
    return outline;
}

TEST(EnemyFreezeTest, AFreezeStopsTheEnemyAndOutlinesItForItsDuration) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    Outline& outline = GiveOutline(enemy);
    enemy.Freeze(1.0f, Color::Blue());
    EXPECT_TRUE(enemy.IsStopped());
    EXPECT_TRUE(outline.Enabled());
    EXPECT_EQ(outline.OutlineColor, Color::Blue());
    const double end = FirstTimeWhen(world, 3, [&] { return !enemy.IsStopped(); });
    EXPECT_NEAR(end, 1.0, 0.03);
    EXPECT_FALSE(outline.Enabled());
    EXPECT_EQ(outline.OutlineColor, Color::Blue()) << "switching off keeps the colour";
}

// The second freeze comes at 0.6 s and starts the count again with the first duration: 0.6 + 1.0 =
// 1.6, not 0.6 + 5.0 = 5.6.
TEST(EnemyFreezeTest, ASecondFreezeExtendsTheFirstByItsDuration) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.Freeze(1.0f, Color::Blue());
    world.RunFor(0.6, 0.02);
    enemy.Freeze(5.0f, Color::Blue());  // only the count restarts: the first duration holds
    const double end = FirstTimeWhen(world, 4, [&] { return !enemy.IsStopped(); });
    EXPECT_NEAR(end, 1.6, 0.03);
}

TEST(EnemyFreezeTest, AnEnemyFrozenAtItsDeathStartsItsNextLifeUnfrozen) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    Outline& outline = GiveOutline(enemy);
    enemy.Freeze(10.0f, Color::Blue());
    enemy.TakeDamage(100);
    EXPECT_FALSE(outline.Enabled());
    // The pool hands out the others first.
    rig.Spawn({1, 0, 0});
    rig.Spawn({2, 0, 0});
    Enemy& again = rig.Spawn({3, 0, 0});
    // The rest of the test means something only if this is the object that died frozen.
    ASSERT_EQ(&again, &enemy);
    EXPECT_FALSE(again.IsStopped());
    again.Freeze(0.5f, Color::Blue());
    const double start = Time::SecondsPrecise();
    // Measured from the start of the new freeze; a timer left over from the 10 s one would end it
    // at another moment.
    const double end = FirstTimeWhen(world, start + 3, [&] { return !again.IsStopped(); });
    EXPECT_NEAR(end - start, 0.5, 0.03) << "a fresh timer, not the one its death stopped";
}

TEST(EnemyFreezeTest, AnInactiveEnemyCannotBeFrozenOrRecruited) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.Deactivate();
    enemy.Freeze(1, Color::Blue());
    enemy.Recruit(1, 0, Color::Red());
    EXPECT_FALSE(enemy.IsStopped());
    EXPECT_FALSE(enemy.IsRecruited());
}

// The far enemy, at 12, is out of range. The other two are at 6 and about 1.4, and the one at 6
// wins because it spawned earlier and so comes first in the living list.
TEST(EnemyRecruitTest, ARecruitChasesTheFirstNonRecruitedEnemyInRangeThenReturnsAndPays) {
    World world;
    EnemyRig rig;
    Enemy& far = rig.Spawn({0, 0, 12});
    Enemy& recruit = rig.Spawn({0, 0, 0});
    Enemy& first = rig.Spawn({6, 0, 0});
    Enemy& nearer = rig.Spawn({1, 0, 1}, EnemyType::Infusoria);
    (void)far;
    (void)nearer;
    Outline& outline = GiveOutline(recruit);
    recruit.Recruit(1.0f, 4.0f, Color::Red());
    EXPECT_TRUE(recruit.IsRecruited());
    EXPECT_TRUE(outline.Enabled());
    EXPECT_EQ(recruit.Target(), &first.transform()) << "the first in the living list within 10, not the nearest";

    const double end = FirstTimeWhen(world, 3, [&] { return !recruit.IsRecruited(); });
    // The end shows about two frames after the full second, hence 1.04.
    EXPECT_NEAR(end, 1.04, 0.03);
    EXPECT_EQ(recruit.Target(), rig.head);
    EXPECT_FALSE(outline.Enabled());
    // The price of 4 is taken when the recruitment ends: 20 - 4 = 16.
    EXPECT_EQ(recruit.Health(), 16.0f);
}

TEST(EnemyRecruitTest, ARecruitWithNoVictimNearStandsStillUntilOneComes) {
    World world;
    EnemyRig rig;
    Enemy& recruit = rig.Spawn({0, 0, 0});
    // At 15 it is beyond the search range of 10; moved to 5 below, it is picked up within one
    // frame.
    Enemy& other = rig.Spawn({15, 0, 0});
    recruit.Recruit(5.0f, 0, Color::Red());
    EXPECT_EQ(recruit.Target(), nullptr);
    rig.pool->Move();
    EXPECT_EQ(recruit.transform().Position(), Vec3::Zero()) << "no target, no step";
    other.transform().SetPosition({5, 0, 0});
    world.Frame(0.02);
    EXPECT_EQ(recruit.Target(), &other.transform());
}

// The second call, at 0.5 s, neither restarts nor lengthens the running recruitment. A death ends
// it early, and the flag must be clear by then or the next life would refuse its first
// recruitment.
TEST(EnemyRecruitTest, ASecondRecruitmentIsIgnoredAndAKilledRecruitCanBeRecruitedAgain) {
    World world;
    EnemyRig rig;
    Enemy& recruit = rig.Spawn({0, 0, 0});
    recruit.Recruit(1.0f, 0, Color::Red());
    world.RunFor(0.5, 0.02);
    recruit.Recruit(5.0f, 0, Color::Red());
    const double end = FirstTimeWhen(world, 4, [&] { return !recruit.IsRecruited(); });
    EXPECT_NEAR(end, 1.04, 0.03) << "the first recruitment's length";

    recruit.Recruit(5.0f, 0, Color::Red());
    recruit.TakeDamage(100);
    EXPECT_FALSE(recruit.IsRecruited());
    rig.Spawn({1, 0, 0});
    rig.Spawn({2, 0, 0});
    ASSERT_EQ(&rig.Spawn({3, 0, 0}), &recruit);
    recruit.Recruit(1.0f, 0, Color::Red());
    EXPECT_TRUE(recruit.IsRecruited());
}

TEST(EnemyRecruitTest, TheDamageAtTheEndOfARecruitmentCanKill) {
    World world;
    EnemyRig rig;
    Enemy& recruit = rig.Spawn({0, 0, 0});
    int kills = 0;
    rig.pool->EnemyKilled.Add([&](Enemy&) { ++kills; });
    // The closing damage equals the full health, and unlike extra damage it goes through a real
    // kill, with the pool told once.
    recruit.Recruit(0.5f, 20.0f, Color::Red());
    world.RunFor(1.0, 0.02);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(recruit.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace petri
