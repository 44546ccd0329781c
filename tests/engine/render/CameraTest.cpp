#include <gtest/gtest.h>

#include "engine/core/MathAssert.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"

namespace petri::test {
namespace {

// A camera at the origin looking along +z with a 90 degree field of view on a 200 x 100 screen:
// one unit up at distance one reaches the top edge.
Camera& WideCamera() {
    Screen::SetSize(200, 100);
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 90;
    return camera;
}

TEST(CameraTest, WorldToScreenOfKnownPoints) {
    World world;
    Camera& camera = WideCamera();
    const struct {
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {{0, 0, 10}, {100, 50, 10}},   // straight ahead: the centre
        {{0, 10, 10}, {100, 100, 10}}, // top edge
        {{0, -5, 10}, {100, 25, 10}},
        {{20, 0, 10}, {200, 50, 10}},  // right edge: the screen is twice as wide as tall
        {{-10, 5, 10}, {50, 75, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(camera.WorldToScreenPoint(c.world), c.screen, 1e-3f));
        const Vec3 viewport{c.screen.x / 200, c.screen.y / 100, c.screen.z};
        EXPECT_TRUE(Near(camera.WorldToViewportPoint(c.world), viewport, 1e-5f));
    }
}

TEST(CameraTest, TurnedAndMovedCameraSeesFromWhereItIs) {
    World world;
    Camera& camera = WideCamera();
    // At (5, 0, 0) facing -x (a yaw of -90 degrees turns forward to the left).
    camera.transform().SetPositionAndRotation({5, 0, 0}, Quat::Euler(0, -90, 0));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({-5, 0, 0}), {100, 50, 10}, 1e-3f));
    // Its right is +z.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({-5, 0, 10}), {150, 50, 10}, 1e-3f));
    // Behind it: negative depth.
    EXPECT_LT(camera.WorldToViewportPoint({10, 0, 0}).z, 0);
}

TEST(CameraTest, ScreenPointsGoBackToTheSameWorldPoints) {
    World world;
    Camera& camera = WideCamera();
    camera.transform().SetPositionAndRotation({1, 8, -6}, Quat::Euler(50, 20, 0));
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{3, 1, 2}, Vec3{-4, 0.5f, 5}}) {
        const Vec3 screen = camera.WorldToScreenPoint(p);
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), p, 1e-3f));
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        // The ray passes through the point.
        const Vec3 toPoint = p - ray.origin;
        EXPECT_TRUE(Near(ray.GetPoint(toPoint.Magnitude()), p, 1e-3f));
    }
    const Ray centre = camera.ScreenPointToRay({100, 50});
    EXPECT_TRUE(Near(centre.direction, camera.transform().Forward(), 1e-5f));
    EXPECT_NEAR(Vec3::Distance(centre.origin, camera.transform().Position()), camera.nearClipPlane, 1e-4f);
}

TEST(CameraTest, TargetTextureSetsThePixelSize) {
    World world;
    Camera& camera = WideCamera();
    EXPECT_EQ(camera.PixelWidth(), 200);
    camera.targetTexture = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(camera.PixelWidth(), 64);
    EXPECT_EQ(camera.PixelHeight(), 32);
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 3}), {32, 16, 3}, 1e-4f));
}

TEST(CameraTest, MainIsTheTaggedCameraElseTheFirstDrawingToTheScreen) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& offscreen = GameObject::Create("Offscreen").AddComponent<Camera>();
    offscreen.targetTexture = std::make_shared<RenderTexture>(8, 8);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = GameObject::Create("First").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    GameObject& tagged = GameObject::Create("Tagged");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

}  // namespace
}  // namespace petri::test
