/*
 * Tests coroutine routines against a clock that is stepped by hand. The routines of one component
 * append to a shared list of marks: how many there are tells which steps have run, and their
 * values tell when or in what order. Starting a routine runs it up to its first wait, and later
 * frames carry it on until it ends, is stopped, or its object is deactivated.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace petri {
namespace {

// Records the game and real time at each step of its routines.
struct Stepper : Component {
    // The unit depends on the routine: seconds, a frame number, a fixed step number, or plain
    // ordinals in Outer and Inner.
    std::vector<double> marks;
    Routine WaitScaled(double seconds) {
        marks.push_back(Time::SecondsPrecise());
        co_await WaitForSeconds(seconds);
        marks.push_back(Time::SecondsPrecise());
    }
    Routine WaitReal(double seconds) {
        // Unlike WaitScaled this leaves no mark at the start, so a finished run adds just one.
        co_await WaitForSecondsRealtime(seconds);
        marks.push_back(Time::UnscaledSecondsPrecise());
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Marks before waiting, so the first mark is made inside StartRoutine; FixedSteps
            // waits first and marks only once resumed.
            marks.push_back(static_cast<double>(Time::FrameCount()));
            co_await NextFrame();
        }
    }
    Routine FixedSteps(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFixedStep();
            marks.push_back(static_cast<double>(Time::FixedStepCount()));
        }
    }
    Routine Outer() {
        marks.push_back(1);
        co_await Inner();
        marks.push_back(3);
    }
    Routine Inner() {
        co_await NextFrame();
        marks.push_back(2);
    }
};

constexpr double kFrame = 0.1;

TEST(RoutineTest, FirstStepRunsAtOnce) {
    World world;
    auto& s = GameObject::Create("s").AddComponent<Stepper>();
    s.StartRoutine(s.WaitScaled(1.0));
    EXPECT_EQ(s.marks.size(), 1u);
}

TEST(RoutineTest, ScaledWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        int framesToFinish;  // frames of kFrame real seconds
    };
    // One scaled second takes 10 frames of 0.1 s at scale 1, and 5 at scale 2, where each frame
    // counts for 0.2 s.
    for (const Case c : {Case{1.0f, 10}, Case{2.0f, 5}}) {
        World world;
        Time::SetTimeScale(c.scale);
        auto& s = GameObject::Create("s").AddComponent<Stepper>();
        s.StartRoutine(s.WaitScaled(1.0));
        // Stops one frame short, to show that the wait doesn't end early.
        world.RunFrames(c.framesToFinish - 1, kFrame);
        EXPECT_EQ(s.marks.size(), 1u) << "scale " << c.scale;
        world.Frame(kFrame);
        ASSERT_EQ(s.marks.size(), 2u) << "scale " << c.scale;
        EXPECT_NEAR(s.marks[1], 1.0, 1e-6);
    }
}

TEST(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    World world;
    Time::SetTimeScale(0);
    auto& s = GameObject::Create("s").AddComponent<Stepper>();
    s.StartRoutine(s.WaitScaled(0.5));
    s.StartRoutine(s.WaitReal(0.5));
    // Two real seconds pass, four times either wait, yet the scaled clock stays at 0 and no fixed
    // step runs.
    world.RunFrames(20, kFrame);
    ASSERT_EQ(s.marks.size(), 2u);  // the scaled start mark and the real finish
    EXPECT_NEAR(s.marks[1], 0.5, 1e-6);
    EXPECT_EQ(Time::SecondsPrecise(), 0.0);
    EXPECT_EQ(Time::FixedStepCount(), 0);
}

TEST(RoutineTest, NextFrameAndNextFixedStepResumeOncePerTick) {
    World world;
    auto& s = GameObject::Create("s").AddComponent<Stepper>();
    s.StartRoutine(s.Frames(3));
    world.RunFrames(3, kFrame);
    // The first 0 is marked at the start and the second on resuming in frame 0; frame 1 marks 1,
    // and frame 2 only ends the loop.
    EXPECT_EQ(s.marks, (std::vector<double>{0, 0, 1}));  // started between frames: the next is frame 0

    s.marks.clear();
    s.StartRoutine(s.FixedSteps(3));
    world.Frame(0.04);  // two fixed steps
    world.Frame(0.02);
    // Three frames of 0.1 s hold 15 steps of 0.02 s, so the next three steps are numbers 16 to 18.
    EXPECT_EQ(s.marks, (std::vector<double>{16, 17, 18}));  // 15 steps ran in the first 3 frames
}

TEST(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesAndAHandleStopsOne) {
    World world;
    auto& go = GameObject::Create("s");
    auto& s = go.AddComponent<Stepper>();
    auto first = s.StartRoutine(s.WaitScaled(0.2));
    auto second = s.StartRoutine(s.WaitScaled(0.2));
    s.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    go.SetActive(false);
    EXPECT_FALSE(second.IsRunning());
    // Reactivation doesn't revive the stopped routine: a second passes, far beyond its 0.2 s,
    // without another mark.
    go.SetActive(true);
    world.RunFrames(10, kFrame);
    EXPECT_EQ(s.marks.size(), 2u);  // only the two first steps ever ran
}

TEST(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    World world;
    auto& s = GameObject::Create("s").AddComponent<Stepper>();
    auto handle = s.StartRoutine(s.Outer());
    EXPECT_EQ(s.marks, (std::vector<double>{1}));
    world.Frame(kFrame);
    // Inner's end and Outer's continuation fall in the same frame; awaiting a routine costs no
    // frame of its own.
    EXPECT_EQ(s.marks, (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsCleanly) {
    World world;
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            // The routine is running while it switches off its own object, so it can't be torn
            // down on the spot. It goes on to its next wait and is never resumed from there.
            gameObject().SetActive(false);
            ++after;  // the current step still finishes
            co_await NextFrame();
            ++after;
        }
    };
    auto& s = GameObject::Create("s").AddComponent<SelfStopper>();
    auto handle = s.StartRoutine(s.Run());
    world.RunFrames(3, kFrame);
    EXPECT_EQ(s.after, 1);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace petri
