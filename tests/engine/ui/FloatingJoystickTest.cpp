/*
 * Drives a floating joystick with injected pointer and touch events and checks its direction, its
 * handle, its ring and its callbacks. JoystickScene builds the parts once per test. Injected
 * events take effect when the world runs a frame, so each test injects, steps a frame and then
 * checks. Pointer positions are in pixels with y growing upward, and the ring's radius of 100
 * turns offsets into stick values.
 */
#include <gtest/gtest.h>

#include "engine/core/MathAssert.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;
using test::Near;
using test::RectOf;

constexpr double kFrame = 1.0 / 60;
constexpr Vec2 kPress{300, 400};

// The lower half of the screen is the stick's area; its ring is 200 across (radius 100), anchored
// at the area's lower left corner, with an 80 wide handle.
struct JoystickScene {
    // Declared first, so it is built before the objects made in it and destroyed after the other
    // members.
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& area = MakeRect("joystick", canvas.transform(), {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}});
    GameObject& ring = MakeRect("ring", area.transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 150}, {200, 200}});
    GameObject& handle = MakeRect("handle", ring.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 80}});
    // Build runs as part of member initialisation and uses area, ring and handle, so this must
    // stay below them. The two counters get their zero only after Build has returned.
    FloatingJoystick& stick = Build();
    int ups = 0;
    int downs = 0;

    FloatingJoystick& Build() {
        // The area keeps its raycast target and so takes the pointers, though its clear image
        // draws nothing. The ring and the handle give theirs up, so that they don't stand in the
        // area's way.
        area.AddComponent<Image>().SetColor(Color::Clear());
        ring.AddComponent<Image>().SetRaycastTarget(false);
        handle.AddComponent<Image>().SetRaycastTarget(false);
        auto& joystick = area.AddComponent<FloatingJoystick>();
        joystick.SetParts(&RectOf(ring), &RectOf(handle));
        // The callbacks hold the scene's address, so a scene has to stay where it was built and
        // must not be copied.
        joystick.onPointerUp.Add([this] { ++ups; });
        joystick.onPointerDown.Add([this] { ++downs; });
        world.Frame(kFrame);  // Start hides the ring
        return joystick;
    }

    // Only moves the pointer: a test that wants to steer must have pressed inside the area before.
    void Drag(Vec2 to) {
        Input::InjectPointerMove(to);
        world.Frame(kFrame);
    }
};

TEST(FloatingJoystickTest, TheRingAppearsWhereThePointerGoesDownWithTheStickCentred) {
    JoystickScene scene;
    EXPECT_FALSE(scene.ring.ActiveSelf());
    Input::InjectPointerDown(kPress);
    scene.world.Frame(kFrame);
    EXPECT_TRUE(scene.ring.ActiveSelf());
    // The ring was laid out around (540, 150), so it has really moved to the pointer.
    EXPECT_TRUE(Near(RectOf(scene.ring).ScreenRect().Center(), kPress, 1e-3f));
    EXPECT_EQ(scene.stick.Horizontal(), 0.0f);
    EXPECT_EQ(scene.stick.Vertical(), 0.0f);
    EXPECT_EQ(scene.downs, 1);
}

// The offset is in pixels from the press; the expected direction is in ring radii.
struct AxisCase {
    const char* name;
    Vec2 offset;
    float deadZone;
    Vec2 expected;
};

class JoystickAxesTest : public ::testing::TestWithParam<AxisCase> {};

// The direction is the offset divided by the radius 100, shortened to length one where it is
// longer. The offset (300, 400) has length 500, or five radii, and becomes (0.6, 0.8), keeping its
// angle.
TEST_P(JoystickAxesTest, AxesAreTheOffsetInRingRadiiClampedToOneAndZeroInTheDeadZone) {
    JoystickScene scene;
    scene.stick.SetDeadZone(GetParam().deadZone);
    Input::InjectPointerDown(kPress);
    scene.world.Frame(kFrame);
    scene.Drag(kPress + GetParam().offset);
    EXPECT_TRUE(Near(scene.stick.Direction(), GetParam().expected, 1e-5f));
    // With the handle range left as it is, the handle travels one full radius, 100, at full
    // deflection.
    EXPECT_TRUE(Near(RectOf(scene.handle).AnchoredPosition(), GetParam().expected * 100, 1e-3f));
}

// With a dead zone of 0.2, the offset (10, 10) has length 0.14 and counts as zero. The offset (30,
// 0) lies past it and stays 0.3: the value is not rescaled to start from the zone's edge.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickAxesTest,
                         ::testing::Values(AxisCase{"HalfRight", {50, 0}, 0, {0.5f, 0}},
                                           AxisCase{"PartDown", {0, -30}, 0, {0, -0.3f}},
                                           AxisCase{"DiagonalClampedToOne", {300, 400}, 0, {0.6f, 0.8f}},
                                           AxisCase{"FarLeftClamped", {-1000, 0}, 0, {-1, 0}},
                                           AxisCase{"InsideDeadZone", {10, 10}, 0.2f, {0, 0}},
                                           AxisCase{"PastDeadZone", {30, 0}, 0.2f, {0.3f, 0}},
                                           AxisCase{"Centred", {0, 0}, 0, {0, 0}}),
                         test::CaseName());

TEST(FloatingJoystickTest, ReleasingCentresTheStickHidesTheRingAndTellsOnce) {
    JoystickScene scene;
    scene.stick.SetHandleRange(0.5f);
    Input::InjectPointerDown(kPress);
    scene.world.Frame(kFrame);
    scene.Drag(kPress + Vec2{100, 0});
    // The range 0.5 halves the handle's travel to 50 for a full deflection.
    EXPECT_TRUE(Near(RectOf(scene.handle).AnchoredPosition(), {50, 0}, 1e-3f));
    Input::InjectPointerUp(kPress + Vec2{100, 0});
    scene.world.Frame(kFrame);
    EXPECT_EQ(scene.stick.Direction(), Vec2{});
    EXPECT_EQ(RectOf(scene.handle).AnchoredPosition(), Vec2{});
    EXPECT_FALSE(scene.ring.ActiveSelf());
    EXPECT_EQ(scene.ups, 1);
}

// Both fingers land inside the area. The stick belongs to the finger that came first, so neither
// the moves nor the release of finger 1 may change the direction, shift the ring or end the hold.
TEST(FloatingJoystickTest, AFingerSteersItAndASecondFingerIsIgnored) {
    JoystickScene scene;
    Input::InjectTouchDown(0, kPress);
    scene.world.Frame(kFrame);
    Input::InjectTouchDown(1, {800, 300});
    Input::InjectTouchMove(1, {900, 300});
    Input::InjectTouchMove(0, kPress + Vec2{0, 100});
    scene.world.Frame(kFrame);
    EXPECT_TRUE(Near(scene.stick.Direction(), {0, 1}, 1e-5f));
    EXPECT_TRUE(Near(RectOf(scene.ring).ScreenRect().Center(), kPress, 1e-3f));
    Input::InjectTouchUp(1, {900, 300});
    scene.world.Frame(kFrame);
    EXPECT_TRUE(scene.stick.IsHeld());
    EXPECT_EQ(scene.ups, 0);
    Input::InjectTouchUp(0, kPress);
    scene.world.Frame(kFrame);
    EXPECT_FALSE(scene.stick.IsHeld());
    EXPECT_EQ(scene.ups, 1);
}

// The height 1500 lies in the upper half of the screen, above the area. Dragging from there must
// not start the stick either.
TEST(FloatingJoystickTest, PointersOutsideItsAreaDoNothing) {
    JoystickScene scene;
    Input::InjectPointerDown({540, 1500});
    scene.world.Frame(kFrame);
    scene.Drag({600, 1500});
    EXPECT_FALSE(scene.ring.ActiveSelf());
    EXPECT_EQ(scene.downs, 0);
    EXPECT_EQ(scene.stick.Direction(), Vec2{});
}

TEST(FloatingJoystickTest, OneAxisOnlyWhenAsked) {
    JoystickScene scene;
    scene.stick.SetAxes(FloatingJoystick::AxisOptions::Horizontal);
    Input::InjectPointerDown(kPress);
    scene.world.Frame(kFrame);
    // This is (0.4, 0.9) in radii, with a length just under one, so no clamping takes part and x
    // stays 0.4 while y is dropped.
    scene.Drag(kPress + Vec2{40, 90});
    EXPECT_TRUE(Near(scene.stick.Direction(), {0.4f, 0}, 1e-5f));
}

}  // namespace
}  // namespace petri
