/*
 * Tests the behaviour that the single-value tweens share, mostly through the move and scale kinds:
 * direction, interruption, loops, delay, pausing, stopping and clean-up. A component is built with
 * its fields in place, and by default its creation already puts the start value on the target.
 * Execute then runs it, forwards on true and backwards on false. Time advances in explicit
 * quarter-second frames, four to a one-second run, so expected values are simple fractions of the
 * distance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/toolkit/tween/MoveTween.h"
#include "game/toolkit/tween/QuaternionRotationTween.h"
#include "game/toolkit/tween/RotationTween.h"
#include "game/toolkit/tween/ScaleTween.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;

// Adds a member with its fields set before it is created and enabled.
template <class T>
T& Make(const std::function<void(T&)>& setUp, GameObject* on = nullptr) {
    // Creation waits for this batch to close at the return. The one-second duration is written
    // before setUp runs, so a test can still override it there.
    World::BuildBatch batch(World::Instance());
    GameObject& object = on ? *on : GameObject::Create("tweened");
    T& tween = object.AddComponent<T>();
    tween.duration = 1.0f;
    setUp(tween);
    return tween;
}

// The listeners hold this object's address, so it must stay in place and alive as long as a
// watched tween can fire. Events raised before Watch is called are not counted.
struct Counts {
    int starts = 0;
    int completes = 0;
    void Watch(AbstractTween& tween) {
        tween.onStart.Add([this] { ++starts; });
        tween.onComplete.Add([this] { ++completes; });
    }
};

TEST(TweenComponentsTest, BackwardRunJumpsToTheEndValueFirst) {
    World world;
    ScaleTween& tween = Make<ScaleTween>([](ScaleTween& t) { t.SetValue(Vec3::One(), false); });
    EXPECT_TRUE(test::Near(tween.transform().LocalScale(), Vec3::Zero()));  // the start value, when created
    tween.Execute(false);
    EXPECT_TRUE(test::Near(tween.transform().LocalScale(), Vec3::One()));
    // Half of a backward run from 1 to 0 leaves the scale at 0.5.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(tween.transform().LocalScale(), Vec3::One() * 0.5f));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(tween.transform().LocalScale(), Vec3::Zero()));
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_FALSE(tween.currTween.IsActive());
}

TEST(TweenComponentsTest, InterruptionFollowsCanBeInterrupted) {
    for (const bool interruptible : {false, true}) {
        // A new world for each case keeps the tween count at the end free of the other case's
        // tweens.
        World world;
        MoveTween& tween = Make<MoveTween>([&](MoveTween& t) {
            t.endPosition = {8, 0, 0};
            t.canBeInterrupted = interruptible;
        });
        Counts counts;
        counts.Watch(tween);
        tween.Execute(true);
        world.RunFrames(2, kFrame);
        // The second Execute comes at x = 4. If runs cannot be interrupted it is ignored and the
        // next frame reaches 8 * 0.75 = 6; otherwise the run restarts from 0 and the next frame
        // reaches 8 * 0.25 = 2.
        tween.Execute(true);
        EXPECT_EQ(counts.starts, interruptible ? 2 : 1);
        world.RunFrames(1, kFrame);
        const float x = tween.transform().LocalPosition().x;
        EXPECT_FLOAT_EQ(x, interruptible ? 2.0f : 6.0f) << interruptible;
        // Four frames are enough to finish either run. The interrupted run must not report
        // completion, so the count is 1 in both cases.
        world.RunFrames(4, kFrame);
        EXPECT_EQ(counts.completes, 1);
        EXPECT_EQ(world.Service<TweenManager>().Count(), 0u);  // the interrupted run is not left behind
    }
}

TEST(TweenComponentsTest, EndlessLoopsNeverComplete) {
    World world;
    ScaleTween& tween = Make<ScaleTween>([](ScaleTween& t) {
        t.endScale = Vec3::One();
        t.loopCount = -1;
        t.loopType = LoopType::Yoyo;
    });
    Counts counts;
    counts.Watch(tween);
    tween.Execute(true);
    // Forty frames are 10 s, ten passes of the one-second loop; a loopCount of -1 keeps it going.
    world.RunFrames(40, kFrame);
    EXPECT_EQ(counts.completes, 0);
    EXPECT_FALSE(tween.IsCompleted());
    EXPECT_TRUE(tween.currTween.IsPlaying());
}

TEST(TweenComponentsTest, WithoutOverrideEachRunStartsWhereTheObjectIs) {
    World world;
    MoveTween& tween = Make<MoveTween>([](MoveTween& t) {
        t.startPosition = {0, 0, 0};
        t.endPosition = {10, 0, 0};
        t.overrideValueOnExecute = false;
    });
    // With the override off, the forward run goes from 6 to 10 and is at 8 halfway. The backward
    // run then goes from 10 to startPosition, 0, and is at 5 halfway.
    tween.transform().SetLocalPosition({6, 0, 0});
    tween.Execute(true);
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(tween.transform().LocalPosition().x, 8.0f);
    world.RunFrames(2, kFrame);
    tween.Execute(false);  // back from 10, not from the end value's jump
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(tween.transform().LocalPosition().x, 5.0f);
}

TEST(TweenComponentsTest, LifeCycleOptions) {
    World world;
    Counts counts;
    MoveTween& tween = Make<MoveTween>([](MoveTween& t) {
        t.startPosition = {1, 0, 0};
        t.endPosition = {3, 0, 0};
        t.executeOnEnable = true;
        t.delay = 0.5f;
        t.easeType = Ease::OutQuad;
    });
    // Creation inside Make has already started the first run, before this listener exists, so the
    // later count of 1 belongs to the second run alone.
    counts.Watch(tween);
    EXPECT_TRUE(tween.currTween.IsPlaying());
    EXPECT_TRUE(test::Near(tween.transform().LocalPosition(), {1, 0, 0}));
    // Two frames pass in the 0.5 s delay and two in the move. Out-quad at half time is 0.75, so x
    // is 1 + 2 * 0.75 = 2.5.
    world.RunFrames(4, kFrame);
    EXPECT_FLOAT_EQ(tween.transform().LocalPosition().x, 2.5f);  // out-quad half way after the delay
    tween.gameObject().SetActive(false);
    tween.gameObject().SetActive(true);  // enabling runs it again
    EXPECT_EQ(counts.starts, 1);
    EXPECT_TRUE(test::Near(tween.transform().LocalPosition(), {1, 0, 0}));
}

TEST(TweenComponentsTest, SetCurrentAsStartTakesTheCurrentPosition) {
    World world;
    GameObject& object = GameObject::Create("placed");
    // Placed before the component is made, because the start value is taken from the object's
    // position at creation. World space is used on both sides.
    object.transform().SetPosition({4, 0, 0});
    MoveTween& tween = Make<MoveTween>(
        [](MoveTween& t) {
            t.overrideValueOnStart = false;
            t.setCurrentAsStart = true;
            t.useLocalSpace = false;
        },
        &object);
    EXPECT_TRUE(test::Near(tween.StartPosition(), {4, 0, 0}));
}

TEST(TweenComponentsTest, StopRewindsAndPauseHolds) {
    World world;
    MoveTween& tween = Make<MoveTween>([](MoveTween& t) { t.endPosition = {4, 0, 0}; });
    tween.Execute(true);
    world.RunFrames(2, kFrame);
    tween.Pause();
    // Without the pause these two frames would finish the run at 4; x must stay at 2.
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(tween.transform().LocalPosition().x, 2.0f);
    tween.Stop();
    EXPECT_FLOAT_EQ(tween.transform().LocalPosition().x, 0.0f);
    tween.Kill();
    EXPECT_FALSE(tween.currTween.IsActive());
}

TEST(TweenComponentsTest, DestroyingTheComponentKillsItsTween) {
    World world;
    GameObject& other = GameObject::Create("other");
    MoveTween& tween = Make<MoveTween>([&](MoveTween& t) {
        // The tween moves another object, which survives the destruction and so can show whether
        // the motion went on.
        t.target = &other.transform();
        t.endPosition = {4, 0, 0};
    });
    EXPECT_EQ(&tween.Target(), &other.transform());
    tween.Execute(true);
    world.RunFrames(1, kFrame);
    Destroy(tween.gameObject());
    // The first frame brought x to 4 * 0.25 = 1. A tween still alive would reach 4 within these
    // eight frames.
    world.RunFrames(8, kFrame);
    EXPECT_FLOAT_EQ(other.transform().LocalPosition().x, 1.0f);
}

TEST(TweenComponentsTest, RotationsFromAuthoredAngles) {
    World world;
    RotationTween& wiggle = Make<RotationTween>([](RotationTween& t) {
        t.startRotation = {0, 0, -10};
        t.endRotation = {0, 0, 10};
    });
    QuaternionRotationTween& turn = Make<QuaternionRotationTween>([](QuaternionRotationTween& t) {
        // From 350 to 10 degrees the short way is 20 degrees through 0, so halfway is the
        // identity; blending the plain numbers would give 180.
        t.startRotation = {0, 350, 0};
        t.endRotation = {0, 10, 0};
    });
    wiggle.Execute(true);
    turn.Execute(true);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::SameRotation(wiggle.transform().LocalRotation(), Quat::Identity()));
    EXPECT_TRUE(test::SameRotation(turn.transform().LocalRotation(), Quat::Identity()));
    // The forward run is half done, so this also relies on a run being interruptible by default.
    // The backward run starts at 10 and loses a quarter of 20 degrees in one frame, giving 5.
    wiggle.Execute(false);
    EXPECT_TRUE(test::SameRotation(wiggle.transform().LocalRotation(), Quat::Euler(0, 0, 10)));
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::SameRotation(wiggle.transform().LocalRotation(), Quat::Euler(0, 0, 5)));
}

}  // namespace
}  // namespace petri
