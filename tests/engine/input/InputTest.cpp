/*
 * Drives the static Input calls with injected or SDL events and checks what they answer before and
 * after World::Frame. Events take effect at once, while a frame step clears the down and up edges,
 * moves touches to their next phase and advances the eased axis. Input is a service of the World,
 * so each test starts from a new one. The last test feeds raw SDL events through HandleEvent to
 * check the conversion of coordinates and finger ids.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MathAssert.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::Near;

constexpr double kFrame = 0.1;

TEST(InputTest, KeyEdgesHoldForTheFrameTheyBelongTo) {
    World world;
    Input::InjectKeyDown(Key::A);
    EXPECT_TRUE(Input::GetKeyDown(Key::A));  // between frames: the coming frame's
    EXPECT_TRUE(Input::GetKey(Key::A));
    world.Frame(kFrame);
    // The frame step clears the edge but leaves the key held, since no release has come.
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
    Input::InjectKeyUp(Key::A);
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    world.Frame(kFrame);
    EXPECT_FALSE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::D));
}

TEST(InputTest, APressAndReleaseBetweenTwoFramesShowsBothEdges) {
    World world;
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerUp({10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The held state follows the last event, while both edges stay readable until the next frame.
    // A click shorter than a frame is therefore not lost.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Near(Input::MousePosition(), {10, 20}));
}

struct AxisCase {
    const char* name;
    std::vector<Key> held;
    float horizontal;
};

class HorizontalAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(HorizontalAxisTest, ComesStraightFromTheKeys) {
    World world;
    for (Key key : GetParam().held) Input::InjectKeyDown(key);
    // No frame runs before the read, so the raw axis must come from the held keys alone. The
    // comparison is exact because no easing is involved.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

// Opposite keys cancel to 0, and two keys for the same side count once: A with LeftArrow gives -1,
// not -2. W and S must leave the horizontal axis alone.
INSTANTIATE_TEST_SUITE_P(Keys, HorizontalAxisTest,
                         ::testing::Values(AxisCase{"NoKeys", {}, 0}, AxisCase{"A", {Key::A}, -1}, AxisCase{"D", {Key::D}, 1},
                                           AxisCase{"LeftArrow", {Key::LeftArrow}, -1},
                                           AxisCase{"RightArrow", {Key::RightArrow}, 1},
                                           AxisCase{"AAndD", {Key::A, Key::D}, 0},
                                           AxisCase{"AAndLeftArrow", {Key::A, Key::LeftArrow}, -1},
                                           AxisCase{"WAndS", {Key::W, Key::S}, 0}),
                         test::CaseName());

TEST(InputTest, TheEasedAxisFollowsTheKeysOverRealTimeAndSnapsOnReversal) {
    World world;
    Input::InjectKeyDown(Key::D);
    world.Frame(kFrame);
    // The axis moves 3 units per second towards its target, so a 0.1 s frame adds 0.3.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4);
    world.Frame(kFrame);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4);
    Input::InjectKeyUp(Key::D);
    Input::InjectKeyDown(Key::A);
    world.Frame(kFrame);
    // On reversal the value drops from 0.6 to 0 before moving, so one frame gives -0.3. Without
    // the snap it would still be at 0.3.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4);
    Input::InjectKeyUp(Key::A);
    world.Frame(kFrame);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-4);
    world.RunFrames(5, kFrame);
    // An exact comparison: the eased value must settle on 0 and not hover around it with a
    // rounding rest.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    World world;
    LogCapture capture;
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    // Two reads through two different calls leave one message, so a lookup repeated each frame
    // does not flood the log.
    EXPECT_EQ(capture.Count("Input axis \"Jump\" is not set up."), 1u);
}

TEST(InputTest, TouchesGoThroughTheirPhasesAndTheFirstActsAsTheMouse) {
    World world;
    Input::InjectTouchDown(0, {100, 200});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Frame(kFrame);
    // A frame without a move turns Began into Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouchMove(0, {130, 240});
    Input::InjectTouchDown(1, {500, 500});
    const auto touches = Input::Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    // The delta is the way since the last frame: 130 - 100 and 240 - 200.
    EXPECT_TRUE(Near(touches[0].deltaPosition, {30, 40}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    EXPECT_EQ(touches[1].fingerId, 1);
    // The second finger at (500, 500) does not pull the mouse away from the first.
    EXPECT_TRUE(Near(Input::MousePosition(), {130, 240}));
    world.Frame(kFrame);
    Input::InjectTouchUp(0, {130, 240});
    // A lifted touch stays listed as Ended until the next frame step, so its end can be read.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Frame(kFrame);
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes a position in the list, not a finger id: with finger 0 gone, finger 1 moves
    // up to index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST(InputTest, ATapWithinOneFrameBeginsInItAndEndsInTheNext) {
    World world;
    Input::InjectTouchDown(0, {100, 200});
    Input::InjectTouchUp(0, {100, 200});
    // The release has already arrived, but its phase is held back a frame. Otherwise Ended would
    // overwrite Began before anyone could read it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    world.Frame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Frame(kFrame);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputTest, SdlEventsArriveInScreenPixelsFromTheLowerLeft) {
    World world;
    Screen::SetSize(1440, 2560);
    Screen::SetPixelsPerPoint(2);
    std::vector<PointerSample> samples;
    world.Service<Input>().pointer.Add([&samples](const PointerSample& s) { samples.push_back(s); });

    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 300;
    Input::HandleEvent(event);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Points become pixels and y is flipped: x = 100 * 2 = 200, y = 2560 - 300 * 2 = 1960.
    EXPECT_TRUE(Near(Input::MousePosition(), {200, 1960}));

    event.button.which = SDL_TOUCH_MOUSEID;  // the copy SDL makes of a touch
    event.type = SDL_MOUSEBUTTONUP;
    Input::HandleEvent(event);
    // The release carries the touch mouse id and is ignored, so the real button stays down. Taking
    // it would report each touch twice.
    EXPECT_TRUE(Input::GetMouseButton(0));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Input::HandleEvent(finger);
    ASSERT_EQ(Input::TouchCount(), 1);
    // SDL's large finger id is replaced by a small one that starts at 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL gives fingers as fractions of the window with y downwards: 0.25 * 1440 = 360 and (1 -
    // 0.75) * 2560 = 640.
    EXPECT_TRUE(Near(Input::GetTouch(0).position, {360, 640}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_d;
    Input::HandleEvent(key);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

    // One sample for the mouse press and one for the finger; the ignored release and the key add
    // none.
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].pointerId, PointerSample::kMouse);
    EXPECT_EQ(samples[0].action, PointerAction::Down);
    EXPECT_EQ(samples[1].pointerId, 0);
    EXPECT_TRUE(Near(samples[1].position, {360, 640}));
}

}  // namespace
}  // namespace petri
