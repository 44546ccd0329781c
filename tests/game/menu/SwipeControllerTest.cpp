/*
 * Checks how a press and release are turned into one of four swipe directions or a tap. The helper
 * Swipe releases the pointer at a chosen angle, collects the names of the raised events in a
 * string and compares the reported vector with them. The parameterized cases then vary the angle
 * and the enabled directions, and a separate test covers a move that is too short.
 */
#include "game/menu/SwipeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/train/FieldSetter.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::SetField;

struct SwipeCase {
    const char* name;
    SwipeFlags enabled;
    float degrees;  // from up; left positive
    const char* expected;
};

// A swipe of 500 pixels in the given direction on the default 1080-wide screen.
std::string Swipe(SwipeFlags enabled, float degrees) {
    World world;
    SwipeController& swipe = GameObject::Create("swipe").AddComponent<SwipeController>();
    SetField(swipe, "_swipeMinDistance", 0.1f);
    SetField(swipe, "_swipeActions", enabled);
    // Event names are appended rather than assigned, so two events from one gesture would give a
    // text such as UpLeft and fail the comparison.
    std::string seen;
    swipe.onSwipeUp.Add([&seen] { seen += "Up"; });
    swipe.onSwipeRight.Add([&seen] { seen += "Right"; });
    swipe.onSwipeDown.Add([&seen] { seen += "Down"; });
    swipe.onSwipeLeft.Add([&seen] { seen += "Left"; });
    swipe.onPointerUp.Add([&seen] { seen += "Tap"; });
    Vec2 direction;
    swipe.onSwipe.Add([&direction](Vec2 d) { direction = d; });

    const float radians = degrees * Mathf::Deg2Rad;
    const Vec2 start{540, 960};
    PointerEventData data;
    data.position = start;
    swipe.OnPointerDown(data);
    // Zero degrees gives (0, 1) and 90 gives (-1, 0), hence the minus before the sine. The 500
    // pixels are about 0.46 of the width, above the 0.1 minimum set earlier.
    data.position = start + Vec2{-std::sin(radians), std::cos(radians)} * 500.0f;
    swipe.OnPointerUp(data);

    const std::string expectedVector = seen == "Up" ? "0,1" : seen == "Right" ? "1,0" : seen == "Left" ? "-1,0" : "0,-1";
    // The casts drop fractions, which is enough only because the reported direction is expected to
    // be a whole axis vector: a raw component of 0.98 would become 0 and fail.
    const std::string got = std::to_string(static_cast<int>(direction.x)) + "," + std::to_string(static_cast<int>(direction.y));
    EXPECT_EQ(got, expectedVector) << seen;
    return seen;
}

class SwipeSectorTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeSectorTest, EachAngleFallsInOneDirection) {
    EXPECT_EQ(Swipe(GetParam().enabled, GetParam().degrees), GetParam().expected);
}

// Bit 8 is the left direction and bit 1 the up direction, as the cases below show by leaving each
// out.
constexpr auto kNoLeft = static_cast<SwipeFlags>(1 | 2 | 4);
constexpr auto kNoUp = static_cast<SwipeFlags>(2 | 4 | 8);

// Each expected name is the enabled direction nearest to the angle. Without left, 60 degrees is 60
// from up and 120 from down, so it counts as up, while 100 is 80 from down and 100 from up, so it
// counts as down.
INSTANTIATE_TEST_SUITE_P(
    Sectors, SwipeSectorTest,
    ::testing::Values(SwipeCase{"AllUp", SwipeFlags::All, 10, "Up"}, SwipeCase{"AllLeft", SwipeFlags::All, 90, "Left"},
                      SwipeCase{"AllRight", SwipeFlags::All, -90, "Right"},
                      SwipeCase{"AllDown", SwipeFlags::All, 180, "Down"},
                      SwipeCase{"NoLeftAt60IsUp", kNoLeft, 60, "Up"},
                      SwipeCase{"NoLeftAt100IsDown", kNoLeft, 100, "Down"},
                      SwipeCase{"NoLeftAtMinus100IsRight", kNoLeft, -100, "Right"},
                      SwipeCase{"NoUpAt20IsLeft", kNoUp, 20, "Left"},
                      SwipeCase{"NoUpAtMinus20IsRight", kNoUp, -20, "Right"}),
    test::CaseName());

TEST(SwipeControllerTest, AShortMoveIsATap) {
    World world;
    SwipeController& swipe = GameObject::Create("swipe").AddComponent<SwipeController>();
    SetField(swipe, "_swipeMinDistance", 0.1f);
    int taps = 0;
    int swipes = 0;
    swipe.onPointerUp.Add([&taps] { ++taps; });
    swipe.onSwipe.Add([&swipes](Vec2) { ++swipes; });
    PointerEventData data;
    data.position = {500, 500};
    swipe.OnPointerDown(data);
    data.position = {600, 500};  // 100 of 1080 pixels
    // The minimum is 108 pixels, so this returns false and raises nothing by itself; the single
    // tap counted below comes from the release.
    EXPECT_FALSE(swipe.ExecuteSwipe(data));
    swipe.OnPointerUp(data);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(swipes, 0);
}

}  // namespace
}  // namespace petri
