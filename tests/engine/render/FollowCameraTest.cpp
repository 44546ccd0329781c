/*
 * Checks which follow camera a rig obeys, how it trails a moving target and how an impulse shakes
 * it. MakeScene builds the target, the follow camera, the rig and a driver that updates the rig in
 * LateUpdate; the tests then change the scene and advance the World. A change made before a frame
 * therefore shows in the rig's position after that same frame.
 */
#include <gtest/gtest.h>

#include "engine/core/MathAssert.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/CameraImpulses.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace petri::test {
namespace {

// Updates the rig after every frame, as the level controller does.
class RigDriver : public Component {
public:
    explicit RigDriver(CameraRig& rig) : _rig(rig) {}
    void LateUpdate() override { _rig.ManualUpdate(); }

private:
    CameraRig& _rig;
};

// Holds references to objects made in the current World, so it is of use only while that World
// lives.
struct Scene {
    Transform& target;
    FollowCamera& follow;
    CameraRig& rig;
};

Scene MakeScene(Vec3 offset, Vec3 damping) {
    GameObject& target = GameObject::Create("Target");
    FollowCamera& follow = GameObject::Create("Follow").AddComponent<FollowCamera>();
    follow.Follow = &target.transform();
    follow.LookAt = &target.transform();
    follow.followOffset = offset;
    follow.damping = damping;
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<Camera>();
    CameraRig& rig = camera.AddComponent<CameraRig>();
    GameObject::Create("Driver").AddComponent<RigDriver>(rig);
    return {target.transform(), follow, rig};
}

TEST(FollowCameraTest, FirstUpdateCutsToThePlaceThenDampingLags) {
    World world;
    Scene s = MakeScene({0, 10, -5}, {1, 1, 1});
    s.target.SetPosition({2, 0, 3});
    world.Frame(1.0 / 60);
    // The place is target plus offset, (2, 0, 3) + (0, 10, -5) = (2, 10, -2), and the view runs
    // from there back to the target along (0, -10, 5).
    EXPECT_TRUE(Near(s.rig.transform().Position(), {2, 10, -2}, 1e-4f));
    EXPECT_TRUE(Near(s.rig.transform().Forward(), Vec3{0, -10, 5}.Normalized(), 1e-4f));

    s.target.SetPosition({12, 0, 3});
    world.Frame(1.0 / 60);
    // The goal is now x = 12, 10 units away. With 1 % left after 60 equal frames, each frame keeps
    // about 0.926 of the gap, so the first covers about 0.74 and x is near 2.74. A second later
    // about 0.1 remains, and after another about 0.001.
    const float x = s.rig.transform().Position().x;
    EXPECT_GT(x, 2.0f);
    EXPECT_LT(x, 3.0f);  // one frame of a one-second damping covers a few percent
    world.RunFor(1.0);
    // One damping time covers 99 % of the way.
    EXPECT_NEAR(s.rig.transform().Position().x, 12, 0.15f);
    world.RunFor(1.0);
    EXPECT_NEAR(s.rig.transform().Position().x, 12, 0.01f);
}

TEST(FollowCameraTest, NoDampingFollowsExactly) {
    World world;
    Scene s = MakeScene({0, 5, -5}, Vec3::Zero());
    world.Frame(1.0 / 60);
    s.target.SetPosition({-7, 0, 4});
    world.Frame(1.0 / 60);
    // With zero damping the whole move happens in one frame: (-7, 0, 4) + (0, 5, -5) = (-7, 5,
    // -1).
    EXPECT_TRUE(Near(s.rig.transform().Position(), {-7, 5, -1}, 1e-4f));
}

TEST(FollowCameraTest, HighestPriorityIsLiveAndTakesOverWithACut) {
    World world;
    Scene s = MakeScene({0, 5, -5}, {2, 2, 2});
    FollowCamera& other = GameObject::Create("Other").AddComponent<FollowCamera>();
    other.Follow = &s.target;
    other.followOffset = {0, 20, 0};
    // The expectations rely on the first camera's default priority winning over 5 and losing to
    // 20.
    other.priority = 5;
    world.Frame(1.0 / 60);
    EXPECT_EQ(s.rig.LiveCamera(), &s.follow);
    other.priority = 20;
    world.Frame(1.0 / 60);
    EXPECT_EQ(s.rig.LiveCamera(), &other);
    // The target still stands at the origin, so the rig is at the new camera's offset after a
    // single frame, with no glide from the old place.
    EXPECT_TRUE(Near(s.rig.transform().Position(), {0, 20, 0}, 1e-4f));
}

TEST(FollowCameraTest, ImpulseShakesThenDiesAwayCompletely) {
    World world;
    Scene s = MakeScene({0, 5, -5}, Vec3::Zero());
    CameraImpulse& source = s.target.gameObject().AddComponent<CameraImpulse>();
    source.amplitude = 0.5f;
    source.duration = 0.3f;
    world.Frame(1.0 / 60);
    // The target stands still and damping is off, so later distance from this point comes from the
    // impulse alone.
    const Vec3 rest = s.rig.transform().Position();

    source.GenerateImpulse(2);
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        world.Frame(1.0 / 60);
        largest = Mathf::Max(largest, Vec3::Distance(s.rig.transform().Position(), rest));
        // The limit is 0.5 * 2 * 1.8 = 1.8 units, from the amplitude and the strength passed to
        // GenerateImpulse.
        EXPECT_LE(Vec3::Distance(s.rig.transform().Position(), rest), 0.5f * 2 * 1.8f);
    }
    EXPECT_GT(largest, 0.1f);
    // Ten frames took about 0.17 seconds, so this brings the total to about 0.47, well past the
    // duration of 0.3. The rig must be back at rest and the impulse dropped from the active ones,
    // not merely faded.
    world.RunFor(0.3);
    EXPECT_TRUE(Near(s.rig.transform().Position(), rest, 1e-6f));
    EXPECT_EQ(world.Service<CameraImpulses>().ActiveCount(), 0u);
}

}  // namespace
}  // namespace petri::test
