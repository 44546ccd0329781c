/*
 * Checks how a trail gathers and drops points behind a moving object. A small component moves the
 * object during Update, the world is stepped by a set time or number of frames, and the trail's
 * point count and end positions are compared with what speed and lifetime predict.
 */
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Time.h"

namespace petri::test {
namespace {

// Moves along +x at a steady speed.
class Mover : public Component {
public:
    float speed = 9;
    // Scaled by the frame's length: at speed 9 a frame of 1/60 s moves 0.15 units.
    void Update() override { transform().Translate(Vec3::Right() * (speed * Time::DeltaTime())); }
};

TEST(TrailRendererTest, KeepsThePositionsOfTheLastTimeSeconds) {
    World world;
    GameObject& object = GameObject::Create("Mover");
    object.AddComponent<Mover>();
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    world.RunFor(2.0);
    // 0.5 s of points at one per frame, give or take the one on the edge.
    EXPECT_NEAR(static_cast<double>(trail.PositionCount()), 30.0, 1.5);
    const float head = object.transform().Position().x;
    // Point 0 is the oldest, 0.5 s or 4.5 units behind the head; the tolerance is a little over
    // one frame's 0.15.
    EXPECT_NEAR(trail.GetPosition(0).x, head - 9 * 0.5f, 0.2f);
    EXPECT_NEAR(trail.GetPosition(trail.PositionCount() - 1).x, head, 1e-4f);
}

TEST(TrailRendererTest, ChangingTheTimeLengthensTheTrailFromThenOn) {
    World world;
    GameObject& object = GameObject::Create("Mover");
    object.AddComponent<Mover>();
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.25f;
    world.RunFor(1.0);
    const std::size_t shortTrail = trail.PositionCount();
    trail.time = 0.75f;
    world.RunFor(1.0);
    // One second is long enough to fill 0.75 s, so about 15 points become about 45.
    EXPECT_NEAR(static_cast<double>(trail.PositionCount()), 3.0 * static_cast<double>(shortTrail), 2.0);
    trail.time = 0.25f;
    world.Frame(1.0 / 60);
    // A shorter time drops the surplus points in the very next frame.
    EXPECT_LE(trail.PositionCount(), shortTrail + 1);
}

TEST(TrailRendererTest, RecordsOnlyWhenMovedFarEnoughOrEmitting) {
    World world;
    GameObject& object = GameObject::Create("Mover");
    Mover& mover = object.AddComponent<Mover>();
    mover.speed = 0;
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    world.RunFrames(20);
    EXPECT_EQ(trail.PositionCount(), 1u);

    mover.speed = 60;  // a unit per frame
    trail.minVertexDistance = 2.5f;
    world.RunFrames(10);
    // Points fall where the distance from the last one first reaches 2.5: at 3, 6 and 9 units.
    EXPECT_EQ(trail.PositionCount(), 1u + 3u);

    trail.emitting = false;
    world.RunFrames(10);
    EXPECT_EQ(trail.PositionCount(), 4u);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0u);
}

}  // namespace
}  // namespace petri::test
