/*
 * Draws real frames into the hidden window and reads single pixels back to see what reached the
 * screen. A test builds a scene, an overlay list or both, calls DrawFrame, and compares pixels
 * with the expected colour or the background. Many tests also look at a spot where nothing should
 * show, or at the same spot before and after a change, so that a frame filled with one colour
 * cannot pass. The last test counts draw calls instead of looking at pixels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OffscreenGl.h"
#include "engine/render/Camera.h"
#include "engine/render/FloorRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "support/CaseName.h"

namespace petri::test {
namespace {

// These must match the size OffscreenWindow opens with, since pixel positions are worked out from
// them.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Without a rotation the camera looks along +z, so from z = -5 it has the origin in the middle of
// the picture.
Camera& MakeCamera(Vec3 position, Quat rotation = Quat::Identity()) {
    GameObject& object = GameObject::Create("Camera");
    object.transform().SetPositionAndRotation(position, rotation);
    return object.AddComponent<Camera>();
}

// Makes a new material on each call, so meshes made here never share one.
MeshRenderer& MakeMesh(PrimitiveType type, Color color, Vec3 position, Vec3 scale = Vec3::One()) {
    GameObject& object = GameObject::Create("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    return object.AddComponent<MeshRenderer>(type, std::make_shared<Material>("Test", color));
}

// Tighter than the default tolerance, so that a dark or faint drawing is not taken for the
// background.
bool IsBackground(Color c) { return Near(c, Palette::Background, 0.02f); }

TEST_F(RenderTest, RedBoxInFrontOfTheCameraColoursTheCentre) {
    MakeCamera({0, 0, -5});
    MakeMesh(PrimitiveType::Box, Color::Red(), Vec3::Zero());
    const Image2D frame = DrawFrame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    const Color centre = PixelAt(frame, kWidth / 2, kHeight / 2);
    // Asks only that red stands out, not for pure red, which leaves room for shading.
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.25f);
    EXPECT_LT(centre.b, 0.25f);
    EXPECT_TRUE(IsBackground(PixelAt(frame, 5, 5)));
}

TEST_F(RenderTest, QuadCoversExactlyItsRectangle) {
    // No camera is made: the overlay is drawn without one, over the background colour. The
    // renderer gets a pointer to the list, so the list has to live until the frame is drawn.
    DrawList2D list;
    Quad2D quad;
    quad.x0 = 100;
    quad.y0 = 200;
    quad.x1 = 300;
    quad.y1 = 260;
    list.quads.push_back(quad);
    renderer->SetOverlay(&list);
    const Image2D frame = DrawFrame();
    // The left and top edges belong to the quad, the right and bottom ones do not: of x 100 to
    // 300, column 299 is the last one covered.
    const struct {
        int x, y;
        bool covered;
    } cases[] = {{100, 200, true}, {299, 259, true}, {200, 230, true}, {99, 230, false},
                 {300, 230, false}, {200, 199, false}, {200, 260, false}};
    for (const auto& c : cases) {
        const Color pixel = PixelAt(frame, c.x, c.y);
        EXPECT_EQ(Near(pixel, Color::White(), 0.02f), c.covered) << "pixel " << c.x << ", " << c.y;
        if (!c.covered) {
            EXPECT_TRUE(IsBackground(pixel)) << "pixel " << c.x << ", " << c.y;
        }
    }
}

TEST_F(RenderTest, RoundedCornersAndRadialFillCutTheQuad) {
    DrawList2D list;
    Quad2D rounded{.x0 = 0, .y0 = 0, .x1 = 200, .y1 = 200, .color = Color::Green(), .cornerRadius = 60};
    Quad2D pie{.x0 = 300, .y0 = 0, .x1 = 500, .y1 = 200, .color = Color::Blue(), .radialFill = 0.25f};
    list.quads = {rounded, pie};
    renderer->SetOverlay(&list);
    const Image2D frame = DrawFrame();
    // The corner's circle has its centre at 60, 60. This pixel is about 80 away from it, more than
    // the radius of 60.
    EXPECT_TRUE(IsBackground(PixelAt(frame, 3, 3)));          // cut corner
    EXPECT_TRUE(Near(PixelAt(frame, 100, 3), Color::Green()));  // edge middle stays
    EXPECT_TRUE(Near(PixelAt(frame, 100, 100), Color::Green()));
    // A quarter, clockwise from the top: only the upper right quadrant.
    EXPECT_TRUE(Near(PixelAt(frame, 460, 40), Color::Blue()));
    // The pie's centre is at 400, 100. The three pixels from here on lie in its other quadrants,
    // which must stay empty.
    EXPECT_TRUE(IsBackground(PixelAt(frame, 340, 40)));
    EXPECT_TRUE(IsBackground(PixelAt(frame, 460, 160)));
    EXPECT_TRUE(IsBackground(PixelAt(frame, 340, 160)));
}

TEST_F(RenderTest, ImageIsUploadedAgainWhenItsVersionChanges) {
    // One red pixel beside one blue one, stretched over 400 screen pixels. The samples at 20 and
    // 380 stay well away from the seam at 200, where filtering could mix the two.
    Image2D image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, 1};
    DrawList2D list;
    list.quads.push_back({.x0 = 0, .y0 = 0, .x1 = 400, .y1 = 100, .image = &image});
    renderer->SetOverlay(&list);
    Image2D frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, 20, 50), Color::Red()));
    EXPECT_TRUE(Near(PixelAt(frame, 380, 50), Color::Blue()));

    image.rgba = {0, 255, 0, 255, 0, 255, 0, 255};
    // The image keeps its address and size, so the raised version is what tells the renderer that
    // the bytes have changed.
    ++image.version;
    frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, 20, 50), Color::Green()));
    EXPECT_TRUE(Near(PixelAt(frame, 380, 50), Color::Green()));
}

TEST_F(RenderTest, ClipRectangleCutsTheQuad) {
    DrawList2D list;
    // What remains is x 100 to 200 and y 100 to 300. The four background samples each lie inside
    // the quad but beyond a different side of the clip rectangle.
    list.quads.push_back({.x0 = 0, .y0 = 0, .x1 = 400, .y1 = 400, .clipX0 = 100, .clipY0 = 100, .clipX1 = 200, .clipY1 = 300});
    renderer->SetOverlay(&list);
    const Image2D frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, 150, 200), Color::White()));
    EXPECT_TRUE(IsBackground(PixelAt(frame, 50, 200)));
    EXPECT_TRUE(IsBackground(PixelAt(frame, 250, 200)));
    EXPECT_TRUE(IsBackground(PixelAt(frame, 150, 50)));
    EXPECT_TRUE(IsBackground(PixelAt(frame, 150, 350)));
}

TEST_F(RenderTest, OutlineRingsTheMeshInItsColour) {
    MakeCamera({0, 0, -5});
    MeshRenderer& sphere = MakeMesh(PrimitiveType::Sphere, Color::Red(), Vec3::Zero());
    // The sphere's edge on screen: radius 0.5 at distance 5 with a 60 degree field of view.
    const Camera& camera = *Camera::Main();
    // With that angle taken vertically, the edge lies 0.5 / (5 * tan 30) * 640, about 111 pixels,
    // right of the middle, so near x = 471. Four pixels further is off the bare sphere but inside
    // an outline 8 wide.
    const int edge = static_cast<int>(camera.WorldToScreenPoint({0.5f, 0, 0}).x);
    const int y = kHeight / 2;
    EXPECT_TRUE(IsBackground(PixelAt(DrawFrame(), edge + 4, y)));

    Outline& outline = sphere.gameObject().AddComponent<Outline>();
    outline.OutlineColor = Color::Green();
    outline.OutlineWidth = 8;
    const Image2D frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, edge + 4, y), Color::Green()));
    EXPECT_GT(PixelAt(frame, kWidth / 2, y).r, 0.5f);  // the mesh itself still shows

    // Switching the component off must take the ring away again, leaving the background as it was
    // before.
    outline.SetEnabled(false);
    EXPECT_TRUE(IsBackground(PixelAt(DrawFrame(), edge + 4, y)));
}

TEST_F(RenderTest, RenderTextureHoldsItsCamerasPicture) {
    Camera& camera = MakeCamera({0, 0, -5});
    camera.targetTexture = std::make_shared<RenderTexture>(64, 64);
    // Asks for the picture to be copied back as well, so that Image() can be examined below.
    camera.targetTexture->readBack = true;
    MakeMesh(PrimitiveType::Box, Color::Red(), Vec3::Zero());
    DrawList2D list;
    list.quads.push_back({.x0 = 0, .y0 = 0, .x1 = 128, .y1 = 128});
    renderer->SetOverlay(&list);

    // The texture's name is read only after this frame has drawn into it. It is then put into the
    // quad, and the second frame shows it in the overlay.
    DrawFrame();
    ASSERT_NE(camera.targetTexture->GlTexture(), 0u);
    list.quads[0].glTexture = camera.targetTexture->GlTexture();
    const Image2D frame = DrawFrame();

    const Image2D& picture = camera.targetTexture->Image();
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    EXPECT_GT(PixelAt(picture, 32, 32).r, 0.5f);
    EXPECT_TRUE(IsBackground(PixelAt(picture, 1, 1)));
    // The quad shows 64 texels over 128 pixels, so screen pixel 64, 64 is the middle of the
    // picture.
    EXPECT_GT(PixelAt(frame, 64, 64).r, 0.5f);          // drawn into the interface
    EXPECT_TRUE(IsBackground(PixelAt(frame, 400, 600)));  // and not on the screen itself
}

TEST_F(RenderTest, CullingMaskHidesOtherLayers) {
    Camera& camera = MakeCamera({0, 0, -5});
    MeshRenderer& box = MakeMesh(PrimitiveType::Box, Color::Red(), Vec3::Zero());
    box.gameObject().SetLayer(8);
    // Clears bit 8 and keeps the others, so the camera sees every layer but the box's. The second
    // look, with all bits set, shows that the mask alone had hidden it.
    camera.cullingMask = ~(1 << 8);
    EXPECT_TRUE(IsBackground(PixelAt(DrawFrame(), kWidth / 2, kHeight / 2)));
    camera.cullingMask = ~0;
    EXPECT_GT(PixelAt(DrawFrame(), kWidth / 2, kHeight / 2).r, 0.5f);
}

// Moves right at 20 units per second, drawing a trail across the middle.
class Slide : public Component {
public:
    // Scaled by the frame time: a frame of 1/60 s moves the object a third of a unit.
    void Update() override { transform().Translate(Vec3::Right() * (20 * Time::DeltaTime())); }
};

// The drawable is made by a function because the cases are registered before any test has a world
// to put objects in.
struct DrawableCase {
    const char* name;
    std::function<void()> make;
};

// RenderTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DrawableTest : public RenderTest, public testing::WithParamInterface<DrawableCase> {};

TEST_P(DrawableTest, ShowsInTheMiddleOfTheScreen) {
    MakeCamera({0, 0, -5});
    // Taken before the drawable exists, so that whatever shows later must come from it.
    EXPECT_TRUE(IsBackground(PixelAt(DrawFrame(), kWidth / 2, kHeight / 2)));
    GetParam().make();
    // A few frames go by first, as a trail has nothing to show until its object has moved.
    world.RunFrames(3);
    EXPECT_FALSE(IsBackground(PixelAt(DrawFrame(), kWidth / 2, kHeight / 2)));
}

GameObject& At(Vec3 position) {
    GameObject& object = GameObject::Create("Drawable");
    object.transform().SetPosition(position);
    return object;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawableTest,
    testing::Values(
        DrawableCase{"Mesh", [] { MakeMesh(PrimitiveType::Sphere, Color::Blue(), Vec3::Zero()); }},
        DrawableCase{"SeeThroughMesh", [] { MakeMesh(PrimitiveType::Box, Color::Green().WithAlpha(0.5f), Vec3::Zero()); }},
        DrawableCase{"Sprite", [] { At(Vec3::Zero()).AddComponent<SpriteRenderer>(Color::Yellow(), SpriteShape::Circle); }},
        DrawableCase{"BillboardBlob",
                     [] {
                         GameObject& o = At(Vec3::Zero());
                         // Turned edge-on to the camera, so the sprite can only show if billboard
                         // faces it back.
                         o.transform().SetRotation(Quat::Euler(90, 0, 0));
                         o.AddComponent<SpriteRenderer>(Color::Yellow(), SpriteShape::Blob).billboard = true;
                     }},
        DrawableCase{"Particles",
                     [] {
                         auto& p = At(Vec3::Zero()).AddComponent<ParticleSystem>();
                         // A single large particle without speed stays in the middle, where the
                         // pixel is read.
                         p.startSpeed = 0;
                         p.startSize = 2;
                         p.startColor = Color::Green();
                         p.rateOverTime = 0;
                         p.bursts = {{0, 1}};
                     }},
        DrawableCase{"Trail",
                     [] {
                         // Starts left of the middle, so the trail crosses the centre pixel on the
                         // way right.
                         GameObject& o = At({-0.5f, 0, 0});
                         auto& trail = o.AddComponent<TrailRenderer>();
                         trail.startColor = trail.endColor = Color::Red();
                         o.AddComponent<Slide>();
                     }},
        DrawableCase{"Floor",
                     [] {
                         GameObject& o = At({0, -1, 0});
                         o.AddComponent<FloorRenderer>();
                         // The floor would be seen from the side, so the camera made by the test
                         // is moved above it to look straight down.
                         Camera::Main()->transform().SetPositionAndRotation({0, 10, 0}, Quat::Euler(90, 0, 0));
                     }}),
    test::CaseName());

TEST_F(RenderTest, DrawCallsDoNotGrowWithTheNumberOfInstances) {
    MakeCamera({0, 30, -30}, Quat::Euler(45, 0, 0));
    auto shared = std::make_shared<Material>("Germ", Palette::Kokka.base);
    // Objects from the first call stay in the world, so the second frame draws 5 + 300 = 305
    // meshes.
    const auto drawCallsWith = [&](int count) {
        for (int i = 0; i < count; ++i) {
            GameObject& germ = GameObject::Create("Germ");
            // Rows of twenty: germ 25 stands at x = -5, z = 1.
            germ.transform().SetPosition({static_cast<float>(i % 20) - 10, 0.5f, static_cast<float>(i / 20)});
            // Each with a material of its own, as hit flashes make them.
            germ.AddComponent<MeshRenderer>(PrimitiveType::Sphere, shared).material()->color =
                Color::Lerp(Color::Red(), Color::Blue(), static_cast<float>(i % 7) / 7.0f);
        }
        // The statistics are read after this frame, so they already count the germs just added.
        DrawFrame();
        return renderer->Stats().drawCalls;
    };
    const int few = drawCallsWith(5);
    const int many = drawCallsWith(300);
    // Equal, not merely close: spheres with materials of their own must still be drawn together,
    // even when their colours differ.
    EXPECT_EQ(many, few);
    EXPECT_EQ(renderer->Stats().meshInstances, 305);
}

}  // namespace
}  // namespace petri::test
