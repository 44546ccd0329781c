/*
 * Checks where the joystick's ring sits and what the stick reads, before, during and after a push.
 * A StickRig supplies the joystick and stands in for the finger, inside a World that has run one
 * frame. The ring stays active at rest, so its position is what tells rest from use.
 */
#include "game/train/TrainJoystick.h"

#include <gtest/gtest.h>

#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/StickRig.h"

namespace petri {
namespace {

using test::Near;

TEST(TrainJoystickTest, TheRingRestsVisibleAtTheBottomCentre) {
    World world;
    test::StickRig rig;
    world.Frame(0.02);
    RectTransform& ring = *rig.joystick->Background();
    EXPECT_TRUE(ring.gameObject().ActiveSelf());
    EXPECT_TRUE(Near(ring.Pivot(), {0.5f, 0.5f}));
    EXPECT_TRUE(Near(ring.AnchoredPosition(), {540, 150}));
}

TEST(TrainJoystickTest, LettingGoCentresTheStickAndPutsTheRingBackToRest) {
    World world;
    test::StickRig rig;
    world.Frame(0.02);
    // (0.6, 0.8) has length one, so both axes should read back unscaled.
    rig.Push(0.6f, 0.8f);
    EXPECT_NEAR(rig.joystick->Horizontal(), 0.6f, 1e-4f);
    EXPECT_NEAR(rig.joystick->Vertical(), 0.8f, 1e-4f);
    EXPECT_FALSE(Near(rig.joystick->Background()->AnchoredPosition(), {540, 150}));
    rig.Release();
    EXPECT_EQ(rig.joystick->Horizontal(), 0.0f);
    EXPECT_EQ(rig.joystick->Vertical(), 0.0f);
    EXPECT_TRUE(rig.joystick->Background()->gameObject().ActiveSelf());
    EXPECT_TRUE(Near(rig.joystick->Background()->AnchoredPosition(), {540, 150}));
}

}  // namespace
}  // namespace petri
