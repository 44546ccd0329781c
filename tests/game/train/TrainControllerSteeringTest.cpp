/*
 * Checks how the train turns under its sources of steering: stick, tap panel, keyboard and the
 * automatic turn at the field's edge. Controls are attached before Build, which keeps the chosen
 * scheme and drops the other. Most tests then set a known speed, apply input and call Move by
 * hand, reading the heading after single steps of 0.02 seconds. An edge turn takes precedence over
 * the stick until its time runs out, and isControlsUsed tells which of them was steering.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/train/TrainController.h"
#include "game/train/TrainSteering.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/StickRig.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::Near;
using test::SetField;
using test::StickRig;
using test::TrainRig;

constexpr float kDefaultRate = 10.5f / (3.0f * 0.017453292f);  // about 200 degrees per second

TrainTap& MakeTap() { return GameObject::CreateWith<RectTransform>("Tap").AddComponent<TrainTap>(); }

// Degrees from +z, positive towards +x: facing +x gives 90. The result jumps between 180 and -180
// when facing straight back, so tests of a half turn compare its absolute value.
float Heading(const TrainRig& rig) {
    const Vec3 f = rig.locomotive->transform().Forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

TEST(TrainControllerSteeringTest, TheJoystickSchemeDropsTheTapPanel) {
    World world;
    TrainRig rig;
    StickRig stick;
    TrainTap& tap = MakeTap();
    // No scheme is chosen here, so this covers the default one. Both controls have to be attached
    // before Build for the choice to have something to drop.
    rig.train->joystick = stick.joystick;
    rig.train->tap = &tap;
    rig.Build(0);
    EXPECT_FALSE(tap.gameObject().ActiveSelf());
    EXPECT_FALSE(rig.train->tap);
    EXPECT_EQ(rig.train->joystick, stick.joystick);
    // The panel object still exists and takes a direction, but the train has let go of it.
    tap.SetDirection(1);
    rig.AtSpeed(10.5f);
    rig.train->Move();
    EXPECT_NEAR(Heading(rig), 0.0f, 1e-4f);  // tap steering never runs
}

TEST(TrainControllerSteeringTest, TheTapSchemeDropsTheJoystick) {
    World world;
    TrainRig rig;
    StickRig stick;
    TrainTap& tap = MakeTap();
    // Has to be set before Build, where the scheme is applied.
    SetField(*rig.train, "_controlsType", TrainController::Controls::Tap);
    rig.train->joystick = stick.joystick;
    rig.train->tap = &tap;
    rig.Build(0);
    EXPECT_FALSE(stick.joystick->gameObject().ActiveSelf());
    EXPECT_FALSE(rig.train->joystick);
    EXPECT_EQ(rig.train->tap, &tap);
}

TEST(TrainControllerSteeringTest, AStickOnAnAxisExactlyDoesNotTurn) {
    struct Case {
        FloatingJoystick::AxisOptions axes;
        float h, v;
    };
    for (const Case c : {Case{FloatingJoystick::AxisOptions::Horizontal, 1, 0.3f},
                         Case{FloatingJoystick::AxisOptions::Vertical, 0.3f, 1}}) {
        World world;
        TrainRig rig;
        StickRig stick;
        rig.train->joystick = stick.joystick;
        rig.Build(0);
        world.Frame(0.02);
        rig.AtSpeed(10.5f);
        stick.joystick->SetAxes(c.axes);
        stick.Push(c.h, c.v);
        // Confirms the premise: limiting the axes turns the other reading into an exact zero,
        // although the stick was pushed 0.3 that way.
        ASSERT_TRUE(stick.joystick->Horizontal() == 0.0f || stick.joystick->Vertical() == 0.0f);
        rig.train->Move();
        EXPECT_NEAR(Heading(rig), 0.0f, 1e-5f);
        EXPECT_FALSE(rig.train->isControlsUsed);
    }
}

TEST(TrainControllerSteeringTest, ANearlySidewaysStickTurnsAboutFourDegreesAStepToTheRight) {
    World world;
    TrainRig rig;
    StickRig stick;
    rig.train->joystick = stick.joystick;
    rig.Build(0);
    world.Frame(0.02);
    rig.AtSpeed(10.5f);
    // An exact zero on one axis would count as no steering, so the stick gets a tiny vertical
    // part. The direction it asks for is still 90 degrees to within a hundredth.
    stick.Push(1.0f, 0.0001f);
    rig.train->Move();
    EXPECT_NEAR(Heading(rig), kDefaultRate * 0.02f, 0.01f);
    EXPECT_NEAR(Heading(rig), 4.01f, 0.01f);
    EXPECT_TRUE(rig.train->isControlsUsed);
    // 90 / 4.01 is reached on the 23rd step, so most of these 40 would overshoot if the turn did
    // not stop at its target.
    for (int i = 0; i < 40; ++i) rig.train->Move();
    EXPECT_NEAR(Heading(rig), 90.0f, 0.1f);  // arrived, and held there
}

TEST(TrainControllerSteeringTest, AnEdgeTurnIgnoresTheStickAndTurnsFiveTimesFasterForPointFourSeconds) {
    World world;
    TrainRig rig(50);
    StickRig stick;
    rig.train->joystick = stick.joystick;
    rig.Build(0);
    world.Frame(0.02);
    rig.AtSpeed(10.5f);
    stick.Push(-1.0f, 0.0001f);  // pulling left the whole time
    // The contact point is on the z edge of a field of 50 but 20 away from the corner, so the
    // direction is mirrored rather than aimed at the centre.
    rig.train->CalculateReflection({}, {0, 0, 1}, {0, 0, -1}, {30, 0, 50});  // straight back: 180 degrees
    ASSERT_TRUE(Near(rig.train->reflection, {0, 0, -1}));
    rig.train->Move();
    // The contact itself leaves the timer at -1. The first Move starts it at 0.4 and takes off its
    // own step.
    EXPECT_NEAR(rig.train->remainingReflectionTime, 0.4f - 0.02f, 1e-6f);
    EXPECT_NEAR(std::abs(Heading(rig)), kDefaultRate * 5 * 0.02f, 0.05f);  // about 20 degrees at once
    EXPECT_FALSE(rig.train->isControlsUsed);
    int steps = 1;
    // The limit of 100 ends the loop should the turn never finish. The half turn is done after
    // about 180 / 20.05 = 9 steps, and the rest of the time holds the heading.
    while (rig.train->reflection != Vec3::Zero() && steps < 100) {
        rig.train->Move();
        ++steps;
    }
    // 0.4 s of 0.02 s steps; the float count-down lands just past zero on the twentieth.
    EXPECT_EQ(steps, 20);
    // -1 together with a zero reflection is the idle state, from which the next contact starts a
    // full turn.
    EXPECT_EQ(rig.train->remainingReflectionTime, -1.0f);
    EXPECT_NEAR(std::abs(Heading(rig)), 180.0f, 0.01f);
    rig.train->Move();  // the stick steers again
    EXPECT_TRUE(rig.train->isControlsUsed);
}

TEST(TrainControllerSteeringTest, ASecondContactDuringAnEdgeTurnRetargetsItWithoutMoreTime) {
    World world;
    TrainRig rig(50);
    StickRig stick;
    rig.train->joystick = stick.joystick;
    rig.Build(0);
    rig.AtSpeed(10.5f);
    rig.train->CalculateReflection({}, {0, 0, 1}, {0, 0, -1}, {30, 0, 50});
    // Five steps use 0.1 of the 0.4 seconds and turn about 100 of the 180 degrees, so the second
    // contact comes halfway round.
    for (int i = 0; i < 5; ++i) rig.train->Move();
    const float left = rig.train->remainingReflectionTime;
    // Travel along +z is parallel to this wall, so mirroring leaves it at +z and the train has to
    // swing back to where it started.
    rig.train->CalculateReflection({}, {0, 0, 1}, {1, 0, 0}, {50, 0, 30});  // now bounce off x
    EXPECT_EQ(rig.train->remainingReflectionTime, left);
    int steps = 0;
    while (rig.train->reflection != Vec3::Zero() && steps < 100) {
        rig.train->Move();
        ++steps;
    }
    EXPECT_EQ(steps, 15);  // the twenty steps of the first contact
    EXPECT_TRUE(Near(rig.locomotive->transform().Forward(), {0, 0, 1}, 1e-3f));
}

TEST(TrainControllerSteeringTest, TapAndKeyboardTurnAtTheTurnRate) {
    struct Case {
        float direction;
        float heading;
        bool used;
    };
    // Left is negative and right positive. A panel at 0 neither turns the train nor counts as
    // used.
    for (const Case c : {Case{-1, -kDefaultRate * 0.02f, true}, Case{1, kDefaultRate * 0.02f, true},
                         Case{0, 0, false}}) {
        World world;
        TrainRig rig;
        TrainTap& tap = MakeTap();
        SetField(*rig.train, "_controlsType", TrainController::Controls::Tap);
        rig.train->tap = &tap;
        rig.Build(0);
        rig.AtSpeed(10.5f);
        tap.SetDirection(c.direction);
        rig.train->Move();
        EXPECT_NEAR(Heading(rig), c.heading, 1e-3f) << c.direction;
        EXPECT_EQ(rig.train->isControlsUsed, c.used) << c.direction;
    }
}

TEST(TrainControllerSteeringTest, TheKeyboardSteersWhenSwitchedOn) {
    struct Case {
        bool keyboard;
        Key key;
        float heading;
    };
    // The last case holds a key with keyboard steering off, so neither the heading nor the used
    // flag may change.
    for (const Case c : {Case{true, Key::A, -kDefaultRate * 0.02f}, Case{true, Key::RightArrow, kDefaultRate * 0.02f},
                         Case{false, Key::D, 0}}) {
        World world;
        TrainRig rig;
        SetField(*rig.train, "_keyboardSteering", c.keyboard);
        rig.Build(0);
        Input::InjectKeyDown(c.key);
        // A frame passes between injecting the key and Move. Its length doesn't matter to the
        // turn: Move still turns by a full 0.02 step.
        world.Frame(0.001);
        rig.AtSpeed(10.5f);
        rig.train->Move();
        EXPECT_NEAR(Heading(rig), c.heading, 1e-3f);
        EXPECT_EQ(rig.train->isControlsUsed, c.keyboard);
    }
}

}  // namespace
}  // namespace petri
