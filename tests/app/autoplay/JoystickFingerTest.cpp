/*
 * Checks how a wanted direction becomes a touch on the train's joystick. Pushed is tested alone as
 * plain arithmetic, while the fixture builds a joystick on a test canvas and steers it with one
 * JoystickFinger that stays down between calls. A world frame runs after each Steer or Lift before
 * the stick is read, because the touch has to reach the joystick first.
 */
#include "app/autoplay/JoystickFinger.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/train/TrainJoystick.h"
#include "tests/app/autoplay/UiRig.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(JoystickFingerTest, ADirectionAlongAnAxisIsNudgedOffIt) {
    const struct {
        Vec2 direction;
        Vec2 pushed;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{3, 0}, {1, 0.02f}},
        {{0, -2}, {0.02f, -1}},
        {{-0.001f, 1}, {-0.02f, 1}},
        {{0.6f, 0.8f}, {0.6f, 0.8f}},
    };
    // Directions come out at length one with neither axis nearer zero than 0.02, keeping its sign:
    // (3, 0) gives (1, 0.02) and (-0.001, 1) gives (-0.02, 1). Zero stays zero, since it means no
    // push at all.
    for (const auto& c : cases)
        EXPECT_TRUE(test::Near(JoystickFinger::Pushed(c.direction), c.pushed, 1e-3f))
            << c.direction.x << ", " << c.direction.y;
}

// The level's stick: the whole screen is its area, its ring 200 pixels across rests at the bottom.
class JoystickFingerRig : public ::testing::Test {
protected:
    void SetUp() override {
        RectTransform& area = rig.Element("Stick", {}, {0, 0});
        // Anchors at opposite corners with a zero size delta stretch the area over its whole
        // parent, here the canvas.
        area.SetAnchors({0, 0}, {1, 1});
        RectTransform& ring = rig.Element("Ring", {}, {200, 200}, &area);
        ring.SetAnchors({0, 0}, {0, 0});
        RectTransform& handle = rig.Element("Handle", {}, {80, 80}, &ring);
        joystick = &area.gameObject().AddComponent<TrainJoystick>();
        joystick->SetParts(&ring, &handle);
        world.Frame(kFrame);
        // Taken before any touch, so the test can tell that putting the finger down leaves the
        // ring where it was.
        rest = ring.ScreenRect().Center();
    }

    World world;
    test::UiRig rig;
    TrainJoystick* joystick = nullptr;
    Vec2 rest;
    JoystickFinger finger{0};
};

TEST_F(JoystickFingerRig, TheFingerHoldsTheStickWhereTheRingRestsAndSlidesByTheDirection) {
    finger.Steer(*joystick, {1, 0});
    world.Frame(kFrame);
    ASSERT_TRUE(joystick->IsHeld());
    EXPECT_TRUE(test::Near(joystick->Background()->ScreenRect().Center(), rest, 1e-3f));
    EXPECT_NEAR(joystick->Horizontal(), JoystickFinger::kReach, 1e-3f);
    EXPECT_GT(joystick->Vertical(), 0.0f) << "both axes must be non-zero to turn";

    // The finger is already down, so this slides it. The direction has length one and both axes
    // well off zero, so the stick should read it scaled by kReach alone.
    finger.Steer(*joystick, {-0.6f, -0.8f});
    world.Frame(kFrame);
    EXPECT_TRUE(test::Near(joystick->Direction(), Vec2{-0.6f, -0.8f} * JoystickFinger::kReach, 1e-3f));

    // A zero direction brings the finger back to the centre without lifting it: the stick stays
    // held but reads zero.
    finger.Steer(*joystick, {});
    world.Frame(kFrame);
    EXPECT_TRUE(joystick->IsHeld());
    EXPECT_EQ(joystick->Direction(), Vec2::Zero());

    finger.Lift();
    world.Frame(kFrame);
    EXPECT_FALSE(finger.IsDown());
    EXPECT_FALSE(joystick->IsHeld());
}

TEST_F(JoystickFingerRig, AFingerTheStickDidNotGetIsLiftedAndPutDownAgain) {
    RectTransform& cover = rig.Element("Cover", {}, {0, 0});
    cover.SetAnchors({0, 0}, {1, 1});
    finger.Steer(*joystick, {1, 0});
    world.Frame(kFrame);
    EXPECT_FALSE(joystick->IsHeld());

    world.Destroy(cover.gameObject());
    world.Frame(kFrame);
    // The finger went down on the cover, so sliding it would never reach the stick. This single
    // call has to notice that the stick is not held and start a new touch, which the next frame
    // delivers.
    finger.Steer(*joystick, {1, 0});
    world.Frame(kFrame);
    EXPECT_TRUE(joystick->IsHeld());
    EXPECT_NEAR(joystick->Horizontal(), JoystickFinger::kReach, 1e-3f);
}

}  // namespace
}  // namespace petri
