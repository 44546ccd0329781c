/*
 * Checks where a horizontal layout group puts its children, by comparing their screen rectangles
 * with sums worked out by hand. Row supplies the same three children each time; a test sets the
 * group's options, then either calls RebuildNow or runs a frame before it reads the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiFixture.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;
using test::Near;
using test::RectOf;

// A 600 x 200 row at the screen's lower left corner with three children 100, 50 and 100 wide.
struct Row {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& row = MakeRect("row", canvas.transform(), {{0, 0}, {0, 0}, {0, 0}, {}, {600, 200}});
    HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
    GameObject& a = MakeRect("a", row.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}});
    // Its pivot is at the corner while its siblings have theirs in the middle, so the expected
    // places hold only if the group allows for the pivot.
    GameObject& b = MakeRect("b", row.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {50, 40}});
    GameObject& c = MakeRect("c", row.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}});
};

TEST(HorizontalLayoutGroupTest, LinesChildrenUpInsideThePaddingWithSpacing) {
    Row row;
    // The order is left, right, top, bottom. Child a starts at 20, b at 20 + 100 + 10 = 130 and c
    // at 130 + 50 + 10 = 190. Vertically, 200 - 10 - 40 = 150.
    row.group.SetPadding({20, 0, 10, 0});
    row.group.SetSpacing(10);
    row.group.RebuildNow();
    EXPECT_TRUE(Near(RectOf(row.a).ScreenRect(), {20, 150, 100, 40}));
    EXPECT_TRUE(Near(RectOf(row.b).ScreenRect(), {130, 150, 50, 40}));
    EXPECT_TRUE(Near(RectOf(row.c).ScreenRect(), {190, 150, 100, 40}));
}

TEST(HorizontalLayoutGroupTest, AlignsTheRowAndSkipsInactiveChildren) {
    Row row;
    row.b.SetActive(false);
    row.group.SetChildAlignment(TextAnchor::MiddleCenter);
    row.world.Frame(1.0 / 60);  // the interface rebuilds groups every frame
    // Without b the content is 200 wide, which leaves (600 - 200) / 2 = 200 on the left and (200 -
    // 40) / 2 = 80 below.
    EXPECT_TRUE(Near(RectOf(row.a).ScreenRect(), {200, 80, 100, 40}));
    EXPECT_TRUE(Near(RectOf(row.c).ScreenRect(), {300, 80, 100, 40}));
}

TEST(HorizontalLayoutGroupTest, ControlledForceExpandedChildrenShareTheFreeSpace) {
    Row row;
    row.group.SetChildControl(true, true);
    row.group.SetChildForceExpand(true, true);
    row.group.SetPadding({0, 0, 20, 20});
    row.group.RebuildNow();
    // The children need 250 of the 600, and each gets a third of the remaining 350, about 116.67,
    // on top of its own width. The height is 200 less 20 at the top and 20 at the bottom.
    EXPECT_TRUE(Near(RectOf(row.a).ScreenRect(), {0, 20, 216.6667f, 160}));
    EXPECT_TRUE(Near(RectOf(row.b).ScreenRect(), {216.6667f, 20, 166.6667f, 160}));
    EXPECT_TRUE(Near(RectOf(row.c).ScreenRect(), {383.3333f, 20, 216.6667f, 160}));
}

}  // namespace
}  // namespace petri
