/*
 * Taps a real Button through BotPresser and counts its clicks. Press puts a finger down, the next
 * Step lifts it, and a world frame after each lets the button see the change, so a click arrives
 * only with the second frame.
 */
#include "app/autoplay/BotPresser.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "tests/app/autoplay/UiRig.h"

namespace petri {
namespace {

constexpr double kFrame = 1.0 / 60;

class BotPresserTest : public ::testing::Test {
protected:
    void SetUp() override {
        RectTransform& area = rig.Element("Ok", {100, -200}, {300, 120});
        button = &area.gameObject().AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        world.Frame(kFrame);
    }
    // One frame of the bot: the presser steps inside it, as the bot's Update does.
    void Frame() {
        presser.Step();
        world.Frame(kFrame);
    }

    World world;
    test::UiRig rig;
    Button* button = nullptr;
    int clicks = 0;
    BotPresser presser{1};
};

TEST_F(BotPresserTest, ATapIsDownForOneFrameAndUpTheNext) {
    ASSERT_TRUE(presser.Press(static_cast<RectTransform&>(button->transform())));
    EXPECT_TRUE(presser.Busy());
    EXPECT_FALSE(presser.Press({10, 10})) << "one tap at a time";
    world.Frame(kFrame);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    Frame();
    EXPECT_FALSE(presser.Busy());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);
    // One more step and frame with no new Press shows that a finished tap does not repeat.
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BotPresserTest, WhatLiesOverTheButtonTakesTheTap) {
    // Covers just the middle 50 by 50 of the 300 by 120 button, so it catches the tap only because
    // the tap lands near the button's centre.
    rig.Element("Cover", {100, -200}, {50, 50});
    presser.Press(static_cast<RectTransform&>(button->transform()));
    Frame();
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(presser.Busy());
}

}  // namespace
}  // namespace petri
