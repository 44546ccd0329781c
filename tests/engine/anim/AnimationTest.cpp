/*
 * Steps a hand-driven World through the Animation component and compares the card's local rotation
 * with poses worked out from one short clip. Each test creates the World first, then a card, then
 * advances frames of fixed length, so every expected angle follows from the elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

// A quarter second is exact in binary, so repeated steps add up without rounding and land right on
// the keys at 0.5 and 1.0.
constexpr double kFrame = 0.25;

AnimationClip Wiggle(bool loop) {
    return {.name = "Wiggle",
            .loop = loop,
            .tracks = {{.rotation = {{0.0f, {0, 0, -10}}, {0.5f, {0, 0, 10}}, {1.0f, {0, 0, -10}}}}}};
}

Animation& MakeCard(bool loop, bool playAutomatically = true) {
    auto& card = GameObject::Create("card");
    // Kept inactive during setup, so that the clip and the flag are in place when activation
    // decides whether to play.
    card.SetActive(false);
    auto& animation = card.AddComponent<Animation>();
    animation.SetClip(Wiggle(loop));
    animation.SetPlayAutomatically(playAutomatically);
    card.SetActive(true);
    return animation;
}

TEST(AnimationTest, PlaysAutomaticallyWhenEnabledAndLoops) {
    World world;
    Animation& animation = MakeCard(true);
    EXPECT_TRUE(animation.IsPlaying());
    world.RunFrames(5, kFrame);  // 1.25 s: a quarter into the second loop
    // 1.25 s wraps to 0.25 s, halfway from -10 to 10 degrees, which is no rotation.
    EXPECT_TRUE(test::SameRotation(animation.transform().LocalRotation(), Quat::Identity()));
    EXPECT_TRUE(animation.IsPlaying());
}

TEST(AnimationTest, StopKeepsThePoseAndEnablingStartsAgain) {
    World world;
    Animation& animation = MakeCard(true);
    world.RunFrames(2, kFrame);
    animation.Stop();
    animation.SetEnabled(false);
    EXPECT_FALSE(animation.IsPlaying());
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::SameRotation(animation.transform().LocalRotation(), Quat::Euler(0, 0, 10)));
    animation.SetEnabled(true);
    EXPECT_TRUE(animation.IsPlaying());
    // No frame has run since enabling, so the first key must be applied at once.
    EXPECT_TRUE(test::SameRotation(animation.transform().LocalRotation(), Quat::Euler(0, 0, -10)));
}

TEST(AnimationTest, AClipThatDoesNotLoopEnds) {
    World world;
    Animation& animation = MakeCard(false, false);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play();
    world.RunFrames(3, kFrame);
    EXPECT_TRUE(animation.IsPlaying());
    // These frames reach 1.25 s, past the 1 s clip, and the pose must stay on the last key.
    world.RunFrames(2, kFrame);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(test::SameRotation(animation.transform().LocalRotation(), Quat::Euler(0, 0, -10)));
}

}  // namespace
}  // namespace petri
