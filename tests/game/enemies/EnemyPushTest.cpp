/*
 * Exercises the push of an enemy: a two second slide away from a point, combined with a spin and
 * closed by an event. Enemy::Push is the guarded way in and refuses while the enemy is stopped,
 * whereas Push on the component itself replaces a push that is running. The tests step the world
 * past the two seconds and compare position, rotation and the number of end events with small
 * tolerances.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/enemies/EnemyPushComponent.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyRig;

// The enemy must still have its push component, as the result is dereferenced unchecked. Both germ
// templates of the rig carry one.
EnemyPushComponent& PushOf(Enemy& enemy) { return *enemy.GetComponent<EnemyPushComponent>(); }

TEST(EnemyPushTest, APushOfForceFourCoversFourUnitsInTwoSecondsAndSpinsHalfATurnAndMore) {
    World world;
    EnemyRig rig;
    // A fixed seed keeps the run repeatable. The turn may go either way, so the check at the end
    // accepts both.
    Random::InitState(1);
    Enemy& enemy = rig.Spawn({0, 0, 0});
    int ends = 0;
    PushOf(enemy).EnemyPushedEnd.Add([&] { ++ends; });
    const Quat start = enemy.transform().Rotation();
    // The source gives the direction alone: it lies 3 units away, yet the distance covered is the
    // force, 4.
    enemy.Push({-3, 0, 0}, 4);
    EXPECT_TRUE(enemy.IsStopped());
    world.RunFor(1.0, 0.02);
    // Half the time gives half the way, 2 of 4 units.
    EXPECT_NEAR(enemy.transform().Position().x, 2.0f, 0.05f);
    EXPECT_EQ(ends, 0);
    // The extra 0.02 s is one more frame, so that rounding in the summed steps cannot hide the
    // end.
    world.RunFor(1.02, 0.02);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().Position(), {4, 0, 0}, 1e-3f)) << "in a straight line";
    EXPECT_FALSE(enemy.IsStopped());
    EXPECT_TRUE(enemy.CanTurn());
    const Quat end = enemy.transform().Rotation();
    const bool oneWay = Quat::Angle(end, start * Quat::Euler(0, 190, 0)) < 0.1f;
    const bool otherWay = Quat::Angle(end, start * Quat::Euler(0, -190, 0)) < 0.1f;
    EXPECT_TRUE(oneWay || otherWay);
    world.RunFor(1.0, 0.02);
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().Position(), {4, 0, 0}, 1e-3f)) << "it stopped there";
}

TEST(EnemyPushTest, APushFromStraightAboveOnlySpinsAndStillEnds) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({1, 0, 1});
    int ends = 0;
    PushOf(enemy).EnemyPushedEnd.Add([&] { ++ends; });
    const Quat start = enemy.transform().Rotation();
    // The source differs from the enemy in height only, so there is no horizontal direction to
    // slide along.
    enemy.Push({1, 5, 1}, 4);
    world.RunFor(2.1, 0.02);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Vec3::Approximately(enemy.transform().Position(), {1, 0, 1}));
    // A turn of 190 degrees measures 360 - 190 = 170 by the shortest way, whichever way it went.
    EXPECT_NEAR(Quat::Angle(enemy.transform().Rotation(), start), 170.0f, 0.1f);
}

TEST(EnemyPushTest, AnEnemyPushedIntoAWallStaysThereForTheRestOfThePush) {
    World world;
    EnemyRig rig;
    // The wall's near face is at 3.5 - 0.5 = 3. The sensor's radius is 0.5 * 0.8 = 0.4, so contact
    // comes near x = 2.6, inside the bounds checked below. Without the wall the push would reach
    // 5.5.
    EnemyRig::Wall({3.5f, 0, 0}, {1, 2, 10});
    Enemy& enemy = rig.Spawn({1.5f, 0, 0}, EnemyType::Kokka, 0.02f);
    EnemyRig::GiveBody(enemy);
    // Two frames finish the 0.02 s growth, so the colliders are at full size before the push.
    world.RunFrames(2, 0.02);
    enemy.Push({0, 0, 0}, 4);
    world.RunFor(2.1, 0.02);
    const float x = enemy.transform().Position().x;
    EXPECT_LT(x, 2.75f) << "stopped at the wall's face, less the sensor's radius";
    EXPECT_GT(x, 2.4f);
    EXPECT_NE(enemy.reflection, Vec3::Zero()) << "the bounce waits for the next walking step";
    EXPECT_FALSE(enemy.IsStopped());
}

TEST(EnemyPushTest, ANewPushReplacesARunningOneButTheEnemyRefusesPushesWhileStopped) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.Push({-1, 0, 0}, 4);
    world.RunFor(0.5, 0.02);
    enemy.Push({0, 0, -1}, 4);  // ignored: already pushed
    enemy.Freeze(0.1f, Color::Blue());
    // With the 0.5 s before it this makes 2.1 s, enough for the first push to finish. The freeze
    // does not shorten it.
    world.RunFor(1.6, 0.02);
    EXPECT_NEAR(enemy.transform().Position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(enemy.transform().Position().x, 4.0f, 1e-3f);

    EnemyPushComponent& push = PushOf(enemy);
    int ends = 0;
    push.EnemyPushedEnd.Add([&] { ++ends; });
    push.Push({-1, 0, 4}, 2);
    world.RunFor(0.4, 0.02);
    // Only 0.4 s of the first push has run, so the single end counted below belongs to this one.
    push.Push({4, 0, 1}, 2);  // straight from the component: the first one stops unreported
    world.RunFor(2.1, 0.02);
    EXPECT_EQ(ends, 1);
}

TEST(EnemyPushTest, AnEnemyWithoutAPushComponentOrAZeroForceIsNotPushed) {
    World world;
    EnemyRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 0});
    enemy.Push({-1, 0, 0}, 0);
    EXPECT_FALSE(enemy.IsStopped());
    Destroy(PushOf(enemy));
    world.Frame(0.02);
    enemy.Push({-1, 0, 0}, 4);
    EXPECT_FALSE(enemy.IsStopped());
}

// Makes its objects during a frame, as the game always does.
class LooseMaker : public Component {
public:
    void Update() override {
        // The guard limits the creation to one frame; later updates leave the object as it is.
        if (loose) return;
        loose = &GameObject::Create("Loose");
        loose->AddComponent<EnemyPushComponent>();
    }
    GameObject* loose = nullptr;
};

TEST(EnemyPushTest, APushComponentWithNoEnemyOnOrAboveItRemovesItself) {
    World world;
    EnemyRig rig;
    auto& maker = GameObject::Create("Maker").AddComponent<LooseMaker>();
    Enemy& enemy = rig.Spawn({0, 0, 0});
    GameObject& child = GameObject::Create("Child", &enemy.transform());
    auto& childPush = child.AddComponent<EnemyPushComponent>();
    world.Frame(0.02);
    ASSERT_NE(maker.loose, nullptr);
    // The object itself stays; a single frame is enough for the component to be added and to be
    // gone again.
    EXPECT_EQ(maker.loose->GetComponent<EnemyPushComponent>(), nullptr);
    EXPECT_EQ(childPush.enemy.Get(), &enemy) << "found up the parent chain";
}

}  // namespace
}  // namespace petri
