/*
 * Runs particle systems in a world without a renderer and checks how many particles they hold,
 * when they stop and how particles start and move. Most tests set up a system, let the world run
 * for a fixed time and then compare counts or states. Settings are made before the first frame,
 * because a system that plays on awake may emit in that very frame. Lifetimes are chosen so that
 * particles surely outlive the run, or surely die within it.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace petri::test {
namespace {

// Emits all its particles at time 0 and none over time, so the count is known exactly. Callers can
// still change settings on the returned system before the first frame.
ParticleSystem& Burst(int count, float lifetime) {
    ParticleSystem& p = GameObject::Create("Effect").AddComponent<ParticleSystem>();
    p.rateOverTime = 0;
    p.bursts = {{0, count}};
    p.startLifetime = lifetime;
    p.duration = 0.1f;
    return p;
}

TEST(ParticleSystemTest, BurstEmitsOnTheFirstFrame) {
    World world;
    ParticleSystem& p = Burst(25, 1);
    EXPECT_TRUE(p.IsPlaying());
    world.Frame(1.0 / 60);
    EXPECT_EQ(p.ParticleCount(), 25u);
}

TEST(ParticleSystemTest, RateEmitsThatManyPerSecond) {
    World world;
    ParticleSystem& p = GameObject::Create("Effect").AddComponent<ParticleSystem>();
    p.looping = true;
    p.rateOverTime = 30;
    // Longer than the two seconds run, so no particle dies and 30 * 2 = 60 remain, give or take
    // one at a frame edge.
    p.startLifetime = 10;
    world.RunFor(2.0);
    EXPECT_NEAR(static_cast<double>(p.ParticleCount()), 60.0, 1.0);
}

TEST(ParticleSystemTest, MaxParticlesCapsTheCount) {
    World world;
    ParticleSystem& p = Burst(500, 1);
    p.maxParticles = 40;
    world.Frame(1.0 / 60);
    EXPECT_EQ(p.ParticleCount(), 40u);
}

TEST(ParticleSystemTest, StopActionDestroyRemovesTheObjectOnceEverythingDied) {
    World world;
    ParticleSystem& p = Burst(10, 0.5f);
    p.stopAction = ParticleStopAction::Destroy;
    // The Ref turns false once the object is destroyed, so it can still be asked when p may no
    // longer be used.
    Ref<GameObject> effect = &p.gameObject();
    world.RunFor(0.3);
    EXPECT_TRUE(effect);
    EXPECT_FALSE(p.IsEmitting());  // the 0.1 s cycle is over
    EXPECT_TRUE(p.IsAlive());
    // Particles born at the start live 0.5 s: they are still there at 0.3 s and gone by 0.6 s.
    world.RunFor(0.3);
    EXPECT_FALSE(effect);
}

TEST(ParticleSystemTest, StopActionDisableDeactivates) {
    World world;
    ParticleSystem& p = Burst(3, 0.2f);
    p.stopAction = ParticleStopAction::Disable;
    world.RunFor(0.5);
    // The object is only switched off, not destroyed, so p is still valid here.
    EXPECT_FALSE(p.gameObject().ActiveSelf());
}

TEST(ParticleSystemTest, StopEndsEmissionAndClearEmptiesIt) {
    World world;
    ParticleSystem& p = GameObject::Create("Effect").AddComponent<ParticleSystem>();
    p.looping = true;
    p.rateOverTime = 100;
    // Far longer than the whole run, so after Stop the count can neither fall through deaths nor
    // grow.
    p.startLifetime = 5;
    world.RunFor(0.5);
    const std::size_t count = p.ParticleCount();
    EXPECT_GT(count, 0u);
    p.Stop();
    world.RunFor(0.5);
    EXPECT_EQ(p.ParticleCount(), count);
    EXPECT_TRUE(p.IsPlaying());  // until the last particle dies
    // With true the living particles are removed at once; whether the system still plays is
    // checked after one more frame.
    p.Stop(true);
    EXPECT_EQ(p.ParticleCount(), 0u);
    world.Frame(1.0 / 60);
    EXPECT_FALSE(p.IsPlaying());
    p.Play();
    world.RunFor(0.2);
    EXPECT_GT(p.ParticleCount(), 0u);
}

TEST(ParticleSystemTest, PlayAndStopReachTheChildren) {
    World world;
    // Pointers, because the components are made inside the batch's scope but used after it.
    ParticleSystem* parentPointer = nullptr;
    ParticleSystem* innerPointer = nullptr;
    {
        // Settled before they are enabled, so neither plays on awake.
        World::BuildBatch batch(world);
        parentPointer = &Burst(1, 5);
        parentPointer->playOnAwake = false;
        innerPointer = &GameObject::Create("Child", &parentPointer->transform()).AddComponent<ParticleSystem>();
        innerPointer->playOnAwake = false;
        innerPointer->rateOverTime = 0;
        innerPointer->bursts = {{0, 2}};
    }
    ParticleSystem& parent = *parentPointer;
    ParticleSystem& inner = *innerPointer;
    world.Frame(1.0 / 60);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_EQ(inner.ParticleCount(), 0u);
    // Only the parent is told to play and stop. The child's two particles show that the call was
    // passed down the hierarchy.
    parent.Play();
    world.Frame(1.0 / 60);
    EXPECT_EQ(parent.ParticleCount(), 1u);
    EXPECT_EQ(inner.ParticleCount(), 2u);
    parent.Stop(true);
    EXPECT_EQ(inner.ParticleCount(), 0u);
}

TEST(ParticleSystemTest, StartValuesAndGravityShapeTheParticles) {
    World world;
    ParticleSystem& p = Burst(50, 2);
    p.transform().SetPosition({3, 1, 0});
    p.shape = ParticleShape::Sphere;
    // With no radius the particles all start at the object's position, and only their directions
    // differ.
    p.radius = 0;
    p.startSpeed = 4;
    p.startSize = {0.5f, 0.7f};
    p.startRotation = 1.25f;
    p.startColor = Color::Red();
    p.gravityModifier = 1;
    world.Frame(1.0 / 60);
    for (const auto& particle : p.Particles()) {
        EXPECT_NEAR(particle.velocity.Magnitude(), 4, 1e-3f);
        EXPECT_GE(particle.size, 0.5f);
        EXPECT_LE(particle.size, 0.7f);
        EXPECT_EQ(particle.rotation, 1.25f);
        EXPECT_EQ(particle.color, Color::Red());
        // A new particle has not moved or fallen yet in the frame that emits it: one step at speed
        // 4 would already be about 0.067 off.
        EXPECT_NEAR(Vec3::Distance(particle.position, {3, 1, 0}), 0, 1e-4f);
    }
    const float before = p.Particles().front().velocity.y;
    world.RunFor(0.5);
    // Half a second of gravity takes about 4.9 off the upward speed. The tolerance covers one
    // frame more or less, about 0.16.
    EXPECT_NEAR(p.Particles().front().velocity.y, before - 9.81f * 0.5f, 0.2f);
}

TEST(ParticleSystemTest, CopiesDrawTheirOwnRandomness) {
    World world;
    ParticleSystem& original = Burst(5, 1);
    original.shape = ParticleShape::Sphere;
    // Copied before the first frame, so both systems emit their own five particles. Had the copy
    // taken over the random state, the first velocities would match.
    ParticleSystem& copy = Instantiate(original);
    world.Frame(1.0 / 60);
    ASSERT_EQ(copy.ParticleCount(), 5u);
    EXPECT_NE(copy.Particles().front().velocity, original.Particles().front().velocity);
}

}  // namespace
}  // namespace petri::test
