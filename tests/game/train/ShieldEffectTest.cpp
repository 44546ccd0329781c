/*
 * Follows a shield's glow through fading in, fading out and repeated switching, by running the
 * world in 0.01 s frames and reading Glow.
 */
#include "game/train/ShieldEffect.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace petri {
namespace {

// A car's shield look with the default timings: 0.5 s to a glow of 2.
struct Shield {
    Shield() {
        GameObject& car = GameObject::Create("Car");
        // Open until the constructor ends, so the component is added and given its effect and
        // renderer within one batch.
        World::BuildBatch batch(World::Instance());
        glow = &GameObject::Create("Bubble", &car.transform());
        shield = &car.AddComponent<ShieldEffect>();
        shield->effect = glow;
        shield->renderer = &glow->AddComponent<MeshRenderer>(PrimitiveType::Sphere);
    }
    GameObject* glow;
    ShieldEffect* shield;
};

TEST(ShieldEffectTest, StartsHiddenAndFadesInOverTheEnableDuration) {
    World world;
    Shield s;
    EXPECT_FALSE(s.glow->ActiveSelf());
    s.shield->SetActivity(true);
    EXPECT_TRUE(s.shield->IsActive());
    EXPECT_TRUE(s.glow->ActiveSelf());
    // Half of the 0.5 s fade gives half of the glow, 1. The next run goes past the end, and the
    // glow stops at exactly 2.
    world.RunFor(0.25, 0.01);
    EXPECT_NEAR(s.shield->Glow(), 1.0f, 0.1f);
    world.RunFor(0.4, 0.01);
    EXPECT_EQ(s.shield->Glow(), 2.0f);
}

TEST(ShieldEffectTest, SwitchingOnTwiceDoesNothingTheSecondTime) {
    World world;
    Shield s;
    s.shield->Enable();
    world.RunFor(0.3, 0.01);
    const float glow = s.shield->Glow();
    s.shield->Enable();
    world.RunFrames(1, 0.01);
    // A restarted fade would stand near 0.04 after one frame, far below the roughly 1.2 reached
    // before.
    EXPECT_GT(s.shield->Glow(), glow);
}

TEST(ShieldEffectTest, SwitchingOffDuringTheFadeInFadesOutFromTheFullGlow) {
    World world;
    Shield s;
    s.shield->Enable();
    world.RunFor(0.1, 0.01);
    s.shield->Disable();
    // The object is hidden at once, while the glow value goes on falling.
    EXPECT_FALSE(s.glow->ActiveSelf());
    // The fade-in had reached only about 0.4, yet the fade-out starts from 2: one 0.01 s step
    // leaves 1.96.
    EXPECT_NEAR(s.shield->Glow(), 2.0f - 2.0f * 0.01f / 0.5f, 0.05f);
    world.RunFor(0.25, 0.01);
    EXPECT_NEAR(s.shield->Glow(), 1.0f, 0.1f);
    world.RunFor(0.4, 0.01);
    EXPECT_EQ(s.shield->Glow(), 0.0f);
    s.shield->Disable();
    EXPECT_FALSE(s.shield->IsActive());
}

}  // namespace
}  // namespace petri
