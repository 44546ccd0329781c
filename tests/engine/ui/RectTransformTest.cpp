/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle in screen
 * pixels, and how those values behave when the screen, the position, the parent or the size
 * changes. Elements are built by MakeRect under a canvas and read back through RectOf. y grows
 * upwards, a Rect holds its lower left corner and then its size, and canvas units times the scale
 * factor give pixels.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/core/MathAssert.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::Near;
using test::MakeRect;
using test::RectOf;

struct LayoutCase {
    const char* name;
    test::RectLayout layout;
    Rect expected;  // on the 1080 x 1920 screen
};

class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTest, PlacesTheRectangleFromAnchorsPivotPositionAndSize) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& element = MakeRect("element", canvas.transform(), GetParam().layout);
    EXPECT_TRUE(Near(RectOf(element).ScreenRect(), GetParam().expected));
}

// Centred: the anchor is (540, 960), the position moves the pivot to (550, 980), and taking off
// half of 200 x 100 gives (450, 930). Where the anchors differ, the size delta is added to their
// span: Stretched is 1080 - 100 = 980 wide and 1920 - 40 = 1880 high. TopLeftPivot hangs from (30,
// 1880), so its lower edge is 1880 - 60 = 1820.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"Centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}}, {450, 930, 200, 100}},
        LayoutCase{"Stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -40}}, {50, 20, 980, 1880}},
        LayoutCase{"TopLeftPivot", {{0, 1}, {0, 1}, {0, 1}, {30, -40}, {100, 60}}, {30, 1820, 100, 60}},
        LayoutCase{"BottomStrip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 200}}, {0, 50, 1080, 200}},
        LayoutCase{"RightEdgePivotRight", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {300, 100}}, {760, 910, 300, 100}}),
    test::CaseName());

TEST(RectTransformTest, TheCanvasScalesItsTreeToTheScreen) {
    World world;
    // Set before the canvas is made, so the factor 540 / 1080 = 0.5 holds without running a frame.
    Screen::SetSize(540, 960);
    Canvas& canvas = MakeCanvas();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_TRUE(Near(RectOf(canvas.gameObject()).Size(), (Vec2{1080, 1920})));
    GameObject& element = MakeRect("element", canvas.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100}});
    // The pivot lands on ((540 + 100) * 0.5, 960 * 0.5) = (320, 480); half of 100 x 50 pixels
    // comes off.
    EXPECT_TRUE(Near(RectOf(element).ScreenRect(), (Rect{270, 455, 100, 50})));
    GameObject& child = MakeRect("child", element.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    // The child is 180 x 80 units and sits 10 units inside each edge, which is 5 pixels at this
    // scale.
    EXPECT_TRUE(Near(RectOf(child).ScreenRect(), (Rect{275, 460, 90, 40})));
}

TEST(RectTransformTest, MatchingHeightFitsTheReferenceHeight) {
    World world;
    Screen::SetSize(1080, 2400);
    Canvas& canvas = MakeCanvas();
    canvas.SetMatchWidthOrHeight(1);
    // Puts the new match to use without a frame: 2400 / 1920 = 1.25, which leaves 1080 / 1.25 =
    // 864 units of width.
    canvas.ApplyScreen();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.25f);
    EXPECT_TRUE(Near(RectOf(canvas.gameObject()).Size(), (Vec2{864, 1920})));
}

TEST(RectTransformTest, KeepsItsAnchoredPositionWhenTheScreenChanges) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& corner = MakeRect("corner", canvas.transform(), {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}});
    Screen::SetSize(1440, 1920);  // wider: the width match scales by 4/3
    // The canvas already exists when the screen changes, so a frame runs before the rectangle is
    // read.
    world.Frame(1.0 / 60);
    const Rect rect = RectOf(corner).ScreenRect();
    EXPECT_NEAR(rect.x + rect.width, 1440 - 10 * 4.0f / 3, 1e-3);
    EXPECT_NEAR(rect.y + rect.height, 1920 - 10 * 4.0f / 3, 1e-3);
    EXPECT_TRUE(Near(RectOf(corner).AnchoredPosition(), (Vec2{-10, -10})));
}

TEST(RectTransformTest, AMoveThroughThePlainTransformBecomesTheAnchoredPosition) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& element = MakeRect("element", canvas.transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}});
    RectOf(element).SetPosition({300, 400, 0});
    EXPECT_TRUE(Near(RectOf(element).AnchoredPosition(), (Vec2{300, 400})));
    // After a frame the layout must still hold the moved position and not return to (100, 100).
    world.Frame(1.0 / 60);
    EXPECT_TRUE(Near(RectOf(element).ScreenRect(), (Rect{275, 375, 50, 50})));
}

TEST(RectTransformTest, ReparentingKeepsTheWorldPoseOrTheAnchoredValuesAsAsked) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeRect("panel", canvas.transform(), {{0, 0}, {0, 0}, {0, 0}, {200, 300}, {400, 400}});
    GameObject& kept = MakeRect("kept", canvas.transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {250, 350}, {10, 10}});
    RectOf(kept).SetParent(&panel.transform(), true);
    EXPECT_TRUE(Near(RectOf(kept).ScreenRect(), (Rect{245, 345, 10, 10})));
    // Measured from the panel's lower left corner: 250 - 200 and 350 - 300.
    EXPECT_TRUE(Near(RectOf(kept).AnchoredPosition(), (Vec2{50, 50})));

    GameObject& moved = MakeRect("moved", canvas.transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {10, 10}});
    RectOf(moved).SetParent(&panel.transform(), false);
    // The unchanged (20, 20) now counts from (200, 300), so the pivot is at (220, 320) and the
    // corner 5 units lower and further left.
    EXPECT_TRUE(Near(RectOf(moved).ScreenRect(), (Rect{215, 315, 10, 10})));
}

TEST(RectTransformTest, AnInstantiatedCopyKeepsItsAnchoredLayoutUnderANewParent) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& slotA = MakeRect("a", canvas.transform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}});
    GameObject& slotB = MakeRect("b", canvas.transform(), {{0, 0}, {0, 0}, {0, 0}, {500, 500}, {200, 200}});
    GameObject& badge = MakeRect("badge", slotA.transform(), {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}});
    GameObject& copy = world.Instantiate(badge, &slotB.transform());
    // The upper right corner of slot b is (700, 700); 5 units of inset and 20 of size lead to 675.
    EXPECT_TRUE(Near(RectOf(copy).ScreenRect(), (Rect{675, 675, 20, 20})));
}

TEST(RectTransformTest, SetSizeLeavesTheAnchorsSpanToTheSizeDelta) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& bar = MakeRect("bar", canvas.transform(), {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 40}});
    EXPECT_TRUE(Near(RectOf(bar).Size(), (Vec2{540, 40})));
    RectOf(bar).SetSize({600, 50});
    // The anchors span half of 1080, so 600 - 540 = 60 is left for the delta. Vertically they
    // coincide, and the delta is the whole height of 50.
    EXPECT_TRUE(Near(RectOf(bar).SizeDelta(), (Vec2{60, 50})));
}

}  // namespace
}  // namespace petri
