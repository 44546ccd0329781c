/*
 * Checks the Animator's state machine by playing named states on a small body-and-arm tree and
 * stepping a World in quarter-second frames. The tests follow the clock from a state's start
 * through interpolation to its end, where it loops, moves on or holds, and also cover triggers,
 * bad names and copying. Expected poses come from linear interpolation between the keys in the
 * shared setup. Each test needs its World alive before the tree is built, since the setup opens a
 * batch on the current instance.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;

// A fist on an arm: "Idle" loops doing nothing, "Punch" stretches the arm out and back, then idles.
// "Walk" leads to "Attack" by the trigger "Attack"; "Attack" walks again; "Rise" holds its end.
Animator& MakePuncher(bool withDefault = true) {
    World::BuildBatch batch(World::Instance());  // the states are in place before the animator is enabled
    auto& body = GameObject::Create("body");
    GameObject::Create("Arm", &body.transform());
    auto& animator = body.AddComponent<Animator>();
    animator.AddState({.name = "Idle", .loop = true});
    // The track's path is looked up from the animator's own object; tracks without a path, as in
    // "Attack", move the body itself.
    animator.AddState({.name = "Punch",
                       .tracks = {{.path = "Arm", .scale = {{0.0f, {1, 1, 1}}, {0.5f, {1, 1, 3}}, {1.0f, {1, 1, 1}}}}},
                       .next = "Idle"});
    animator.AddState({.name = "Walk", .loop = true, .transitions = {{"Attack", "Attack"}}});
    animator.AddState(
        {.name = "Attack", .tracks = {{.position = {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}}}}, .next = "Walk"});
    animator.AddState({.name = "Rise", .tracks = {{.position = {{0.0f, {0, 0, 0}}, {0.5f, {0, 2, 0}}}}}});
    animator.AddState(
        {.name = "Spin", .loop = true, .tracks = {{.rotation = {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}}}}});
    // Without a default nothing starts by itself, which lets a test choose the first state played.
    if (withDefault) animator.SetDefaultState("Idle");
    return animator;
}

// The lookup result is dereferenced unchecked, so call this only while the arm is in the tree.
Transform& Arm(Animator& animator) { return *animator.transform().Find("Arm"); }

TEST(AnimatorTest, EnablingPlaysTheDefaultState) {
    World world;
    Animator& animator = MakePuncher();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsPlaying());
}

TEST(AnimatorTest, APunchRunsOutAndBackThenIdles) {
    World world;
    Animator& animator = MakePuncher();
    animator.Play("Punch");
    EXPECT_EQ(animator.CurrentStateName(), "Punch");
    world.RunFrames(1, kFrame);
    // At 0.25 s the z scale is halfway between 1 and 3, so 2.
    EXPECT_TRUE(test::Near(Arm(animator).LocalScale(), {1, 1, 2}));
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::Near(Arm(animator).LocalScale(), {1, 1, 3}));
    // Two more frames complete the 1 s punch; "Idle" has no tracks, so the arm keeps the punch's
    // closing scale.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(Arm(animator).LocalScale(), {1, 1, 1}));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST(AnimatorTest, SpeedScalesTheClock) {
    World world;
    Animator& animator = MakePuncher();
    animator.SetSpeed(2.0f);
    animator.Play("Punch");
    world.RunFrames(1, kFrame);
    // One 0.25 s frame at double speed advances the state by 0.5 s, straight to the peak.
    EXPECT_TRUE(test::Near(Arm(animator).LocalScale(), {1, 1, 3}));
    animator.Play("Punch");  // starts again from the beginning
    EXPECT_TRUE(test::Near(Arm(animator).LocalScale(), {1, 1, 1}));
}

TEST(AnimatorTest, TriggerFollowsATransitionOfThePlayingState) {
    World world;
    Animator& animator = MakePuncher();
    animator.SetTrigger("Attack");  // Idle has no such transition: dropped
    world.RunFrames(1, kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.Play("Walk");
    world.RunFrames(1, kFrame);
    // Had the trigger sent during "Idle" been kept, "Walk" would have taken it in this frame.
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    animator.SetTrigger("Attack");
    // Setting a trigger does not switch states on the spot; the next frame's update does.
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    world.RunFrames(1, kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    world.RunFrames(1, kFrame);
    // "Attack" began at time zero in the frame that switched to it, so one more frame gives 0.25
    // s, half of the way to y = 1.
    EXPECT_TRUE(test::Near(animator.transform().LocalPosition(), {0, 0.5f, 0}));
    world.RunFrames(1, kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
}

TEST(AnimatorTest, AStateWithoutNextHoldsItsLastPose) {
    World world;
    Animator& animator = MakePuncher();
    animator.Play("Rise");
    // One second is twice the length of "Rise", so the clock has to stop at the last key instead
    // of running beyond it.
    world.RunFrames(4, kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Rise");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_TRUE(test::Near(animator.transform().LocalPosition(), {0, 2, 0}));
}

TEST(AnimatorTest, LoopingStatesWrap) {
    World world;
    Animator& animator = MakePuncher();
    animator.Play("Spin");
    world.RunFrames(5, kFrame);
    // 1.25 s wraps to 0.25 s, and a quarter of 90 degrees is 22.5.
    EXPECT_TRUE(test::SameRotation(animator.transform().LocalRotation(), Quat::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(animator.IsPlaying());
}

TEST(AnimatorTest, MissingStatesAndPathsAreReported) {
    World world;
    LogCapture log;
    Animator& animator = MakePuncher();
    animator.Play("Dance");
    EXPECT_TRUE(log.Contains("no state \"Dance\""));
    // A failed Play leaves the running state alone.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    Destroy(Arm(animator).gameObject());
    // No frame runs after Destroy, so the path lookup must already miss the arm. The state still
    // starts and later hands over to "Idle" on time.
    animator.Play("Punch");
    EXPECT_TRUE(log.Contains("No \"Arm\" under \"body\""));
    world.RunFrames(4, kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST(AnimatorTest, ACopyAnimatesItsOwnTree) {
    World world;
    Animator& original = MakePuncher(false);
    original.Play("Punch");
    Animator& copy = Instantiate(original);
    // With the original gone, the copy can only pass if its tracks are bound to its own arm.
    Destroy(original.gameObject());
    EXPECT_EQ(copy.CurrentStateName(), "Punch");
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(Arm(copy).LocalScale(), {1, 1, 3}));
}

}  // namespace
}  // namespace petri
