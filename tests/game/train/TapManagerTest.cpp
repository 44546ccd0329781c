/*
 * Checks which half of the screen a held pointer, key or finger reports. Input is injected into a
 * live World, and Watch then alternates a frame with TapManager::Update and returns the sides
 * announced through OnScreenSideTapped. Touch and KeyboardControl are called directly instead,
 * because they answer per call rather than on a change. The order is inject, run a frame, then
 * ask.
 */
#include "game/train/TapManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"

namespace petri {
namespace {

// Runs the detector once a frame for `frames` frames, collecting what it reports.
std::vector<TapSide> Watch(World& world, TapManager& taps, int frames) {
    // Holds one entry per announcement, not per frame, so an unchanged side over 30 frames leaves
    // a single element. The handler writes to this local by reference, so it has to be removed
    // before the function returns.
    std::vector<TapSide> told;
    const auto key = taps.OnScreenSideTapped.Add([&told](TapSide side) { told.push_back(side); });
    for (int i = 0; i < frames; ++i) {
        world.Frame(1.0 / 60);
        taps.Update();
    }
    taps.OnScreenSideTapped.Remove(key);
    return told;
}

// One TapManager lives through all three phases, so each phase starts from the side reported last.
// Letting go is a change too and is announced once as None.
TEST(TapManagerTest, HoldingOneHalfReportsItOnce) {
    World world;
    TapManager taps;
    Input::InjectPointerDown({100, 500});
    EXPECT_EQ(Watch(world, taps, 30), std::vector<TapSide>{TapSide::Left});
    Input::InjectPointerMove({900, 500});
    EXPECT_EQ(Watch(world, taps, 30), std::vector<TapSide>{TapSide::Right});
    Input::InjectPointerUp({900, 500});
    EXPECT_EQ(Watch(world, taps, 30), std::vector<TapSide>{TapSide::None});
}

// An empty result also shows that the starting state is not announced: None is reported after a
// side was held, not at the start.
TEST(TapManagerTest, NothingIsPressedWithoutAButtonOrAtTheExactMiddle) {
    World world;
    Screen::SetSize(1081, 1920);  // the middle is the whole number 540
    TapManager taps;
    Input::InjectKeyDown(Key::A);
    EXPECT_TRUE(Watch(world, taps, 5).empty());  // keys count only while pressing
    Input::InjectKeyUp(Key::A);
    Input::InjectPointerDown({540, 500});
    EXPECT_TRUE(Watch(world, taps, 5).empty());
}

TEST(TapManagerTest, KeysPickTheSideWhilePressing) {
    struct Case {
        Key key;
        float x;
        TapSide side;
    };
    // Left wins from either source: A overrides a pointer at 900, while D does not override one at
    // 100. D gives Right with the pointer at 540.
    for (const Case c : {Case{Key::A, 540, TapSide::Left}, Case{Key::D, 540, TapSide::Right},
                         Case{Key::A, 900, TapSide::Left}, Case{Key::D, 100, TapSide::Left}}) {
        World world;
        TapManager taps;
        Input::InjectKeyDown(c.key);
        Input::InjectPointerDown({c.x, 500});
        EXPECT_EQ(Watch(world, taps, 3), std::vector<TapSide>{c.side}) << c.x;
    }
}

// Touch keeps no memory of the last side, so two calls in the same frame report Left twice. With
// no finger down it reports nothing.
TEST(TapManagerTest, TouchReportsTheFirstFingerEveryCall) {
    World world;
    TapManager taps;
    std::vector<TapSide> told;
    taps.OnScreenSideTapped.Add([&told](TapSide side) { told.push_back(side); });
    taps.Touch();
    EXPECT_TRUE(told.empty());
    Input::InjectTouchDown(0, {100, 300});
    world.Frame(1.0 / 60);
    taps.Touch();
    taps.Touch();
    Input::InjectTouchMove(0, {540, 300});
    world.Frame(1.0 / 60);
    taps.Touch();  // exactly the middle: nothing
    EXPECT_EQ(told, (std::vector<TapSide>{TapSide::Left, TapSide::Left}));
}

TEST(TapManagerTest, KeyboardControlKeepsTheSideWithoutAKey) {
    World world;
    TapManager taps;
    TapSide side = TapSide::Right;
    // The side is passed by reference and is both input and result, so without a key the caller's
    // value stays. With A and D held together, A decides.
    taps.KeyboardControl(side);
    EXPECT_EQ(side, TapSide::Right);
    Input::InjectKeyDown(Key::A);
    Input::InjectKeyDown(Key::D);
    world.Frame(1.0 / 60);
    taps.KeyboardControl(side);
    EXPECT_EQ(side, TapSide::Left);
}

}  // namespace
}  // namespace petri
