/*
 * Covers how screen components react to the display and to being shown: a resizer that leaves
 * active the environment variant closest in shape to the screen, a rectangle fitted to the safe
 * area, and a switch that sets the global time scale. Screen size, safe area and time scale go
 * through static calls, while component fields are filled in before the frame or the enabling that
 * uses them.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/toolkit/screen/AdaptiveSafeArea.h"
#include "game/toolkit/screen/EnvironmentResizer.h"
#include "game/toolkit/screen/TimeScaleEnabler.h"
#include "support/CaseName.h"

namespace petri {
namespace {

struct AspectCase {
    const char* name;
    int width;
    int height;
    ScreenType chosen;
};

// The instances run under the suite name Shapes/EnvironmentResizerTest, so the plain TESTs below
// can share the name without clashing with this fixture.
class EnvironmentResizerTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(EnvironmentResizerTest, ShowsOnlyTheVariantOfTheClosestScreenShape) {
    World world;
    Screen::SetSize(GetParam().width, GetParam().height);
    GameObject& holder = GameObject::Create("environment");
    auto& resizer = holder.AddComponent<EnvironmentResizer>();
    // The objects are handed over before the first frame, which is when the choice among them
    // takes effect.
    for (ScreenSize& size : resizer.screenSizes) size.Object = &GameObject::Create(std::string(EnumName(size.ScreenType)));
    world.Frame(1.0 / 60);
    for (const ScreenSize& size : resizer.screenSizes)
        EXPECT_EQ(size.Object->ActiveSelf(), size.ScreenType == GetParam().chosen) << EnumName(size.ScreenType);
}

// Shape is width over height: 1080/1920 is 0.5625, 1080/2400 is 0.45, and 1536/2048 is 0.75,
// nearest to the iPad's 0.695. Landscape 1920/1080 is about 1.78, beyond all the shapes, so the
// widest one wins.
INSTANTIATE_TEST_SUITE_P(Shapes, EnvironmentResizerTest,
                         ::testing::Values(AspectCase{"iPhone", 1080, 1920, ScreenType::iPhone},
                                           AspectCase{"iPhoneX", 1080, 2400, ScreenType::iPhoneX},
                                           AspectCase{"iPad", 1536, 2048, ScreenType::iPad},
                                           AspectCase{"LandscapeIsIPad", 1920, 1080, ScreenType::iPad}),
                         test::CaseName());

TEST(EnvironmentResizerTest, TheFirstOfEqualShapesWinsAndMissingObjectsAreSkipped) {
    World world;
    Screen::SetSize(1080, 2400);
    auto& resizer = GameObject::Create("environment").AddComponent<EnvironmentResizer>();
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    // The screen's shape is 0.45. None and iPhoneX both match it exactly, so the earlier entry
    // must win the tie; the iPhone entry has no object and must be passed over.
    resizer.screenSizes = {{ScreenType::iPhone, nullptr}, {ScreenType::None, &first}, {ScreenType::iPhoneX, &second}};
    world.Frame(1.0 / 60);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

TEST(EnvironmentResizerTest, ScreenSizesKnowTheirShapes) {
    EXPECT_FLOAT_EQ((ScreenSize{ScreenType::iPhone, nullptr}.Size()), 0.5625f);
    EXPECT_FLOAT_EQ((ScreenSize{ScreenType::iPad, nullptr}.Size()), 0.695f);
    EXPECT_FLOAT_EQ((ScreenSize{ScreenType::iPhoneX, nullptr}.Size()), 0.45f);
    EXPECT_FLOAT_EQ((ScreenSize{ScreenType::None, nullptr}.Size()), 0.45f);
}

// Member order matters: the world has to exist before objects are created in it, and panel's
// initializer uses canvas. The cast holds because panel is created with a RectTransform. The
// canvas object carries no Canvas until a test adds one.
struct SafeAreaScene {
    World world;
    GameObject& canvas = GameObject::CreateWith<RectTransform>("canvas");
    GameObject& panel = GameObject::CreateWith<RectTransform>("panel", &canvas.transform());
    RectTransform& rect = static_cast<RectTransform&>(panel.transform());
};

TEST(AdaptiveSafeAreaTest, AnchorsItsRectangleToTheSafeAreaOnItsFirstFrame) {
    SafeAreaScene scene;
    scene.canvas.AddComponent<Canvas>();
    // On a 1080 by 1920 screen this area spans y from 100 to 100 + 1720 = 1820, which gives the
    // anchor fractions below.
    Screen::SetSafeArea({0, 100, 1080, 1720});
    scene.panel.AddComponent<AdaptiveSafeArea>();
    scene.world.Frame(1.0 / 60);
    EXPECT_EQ(scene.rect.AnchorMin(), (Vec2{0, 100.0f / 1920}));
    EXPECT_EQ(scene.rect.AnchorMax(), (Vec2{1, 1820.0f / 1920}));
}

TEST(AdaptiveSafeAreaTest, TheSameSafeAreaAgainChangesNothing) {
    SafeAreaScene scene;
    scene.canvas.AddComponent<Canvas>();
    auto& safeArea = scene.panel.AddComponent<AdaptiveSafeArea>();
    safeArea.Resize({270, 0, 540, 1920});
    EXPECT_EQ(scene.rect.AnchorMin(), (Vec2{0.25f, 0}));
    EXPECT_EQ(scene.rect.AnchorMax(), (Vec2{0.75f, 1}));
    // Anchors moved by hand act as a probe: if the repeated area were applied again, they would
    // jump back to 0.25 and 0.75.
    scene.rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    safeArea.Resize({270, 0, 540, 1920});
    EXPECT_EQ(scene.rect.AnchorMin(), (Vec2{0.2f, 0.2f}));
    safeArea.Resize({0, 0, 1080, 1920});
    EXPECT_EQ(scene.rect.AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(scene.rect.AnchorMax(), (Vec2{1, 1}));
}

TEST(AdaptiveSafeAreaTest, WithoutACanvasAboveItDoesNothing) {
    SafeAreaScene scene;
    auto& safeArea = scene.panel.AddComponent<AdaptiveSafeArea>();
    safeArea.Resize({270, 0, 540, 1920});
    EXPECT_EQ(scene.rect.AnchorMin(), (Vec2{0.5f, 0.5f}));
}

TEST(TimeScaleEnablerTest, FreezesTheGameWhileItsObjectIsShown) {
    World world;
    GameObject& popup = GameObject::Create("popup");
    popup.AddComponent<TimeScaleEnabler>();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    popup.SetActive(false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    auto& custom = GameObject::Create("slow").AddComponent<TimeScaleEnabler>();
    custom.enableTimeScale = 0.5f;
    // The component was enabled when added, before the field became 0.5, so it is switched off and
    // on to make enabling apply the new value.
    custom.SetEnabled(false);
    custom.SetEnabled(true);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

}  // namespace
}  // namespace petri
