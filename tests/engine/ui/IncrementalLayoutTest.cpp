/*
 * Checks that the layout kept up to date from frame to frame ends up where a layout from scratch
 * would, and that it does no more work than a change calls for. Tree builds and settles one
 * interface. The comparing tests change it, take a snapshot with test::Placed, run
 * test::FullLayout over the same world and compare. The counting tests read the UiSystem's running
 * counters before and after and look at the difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;
using test::RectOf;

constexpr double kFrame = 1.0 / 60;

// A panel inset in the canvas holding a row laid out by a group (one child hidden), a bottom label
// and a corner box, each with something stretched inside.
struct Tree {
    // The members are initialised from top to bottom, and each rectangle is made below one
    // declared earlier, so their order matters.
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeRect("panel", canvas.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-100, -100}});
    GameObject& row = MakeRect("row", panel.transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 200}});
    // The group is added before the row has any children, so it has to notice those that are made
    // afterwards.
    HorizontalLayoutGroup& group = AddGroup(row);
    GameObject& a = MakeRect("a", row.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}});
    GameObject& badge = MakeRect("badge", a.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10}});
    GameObject& b = MakeRect("b", row.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {50, 40}});
    GameObject& c = MakeRect("c", row.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}});
    GameObject& label = MakeRect("label", panel.transform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}});
    GameObject& corner = MakeRect("corner", panel.transform(), {{1, 1}, {1, 1}, {1, 1}, {-10, -240}, {300, 200}});
    GameObject& inner = MakeRect("inner", corner.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}});
    GameObject& dot = MakeRect("dot", inner.transform(), {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 10}});

    // Finishes the contents and runs two frames, so that what a test counts or compares later
    // comes from its own change and not from the first layout.
    Tree() {
        a.AddComponent<Image>();
        c.AddComponent<Text>().SetText("Go");
        label.AddComponent<Text>().SetText("Ready");
        dot.AddComponent<Image>();
        // Hidden before the first frame, so the row is first laid out with a and c alone.
        b.SetActive(false);
        world.Frame(kFrame);
        world.Frame(kFrame);
    }

    static HorizontalLayoutGroup& AddGroup(GameObject& row) {
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(10);
        group.SetChildAlignment(TextAnchor::MiddleCenter);
        // The group sets the children's heights but leaves their widths alone, so resizing a
        // child's width still matters to the row.
        group.SetChildControl(false, true);
        group.SetChildForceExpand(false, true);
        return group;
    }
    UiSystem& ui() { return world.Service<UiSystem>(); }
};

struct Change {
    const char* name;
    // Applied to a settled tree; the test runs the frame afterwards.
    std::function<void(Tree&)> apply;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class IncrementalLayoutTest : public ::testing::TestWithParam<Change> {};

TEST_P(IncrementalLayoutTest, PlacesEveryRectangleAsALayoutFromScratch) {
    Tree tree;
    GetParam().apply(tree);
    tree.world.Frame(kFrame);
    tree.ui().BuildDrawList();
    // The snapshot holds copies and has to be taken first, because FullLayout writes its results
    // into the same rectangles.
    const auto incremental = test::Placed(tree.world);
    test::FullLayout(tree.world);
    EXPECT_EQ(test::Differences(incremental, test::Placed(tree.world)), std::vector<std::string>{});
}

// Each case touches a different input of the layout: a rectangle's own values, the set of
// children, the group's options, a text or the screen's size. ChildMovedByHand sets a position
// that the group determines, so the incremental layout has to put the child back just as a full
// rebuild does.
INSTANTIATE_TEST_SUITE_P(
    Changes, IncrementalLayoutTest,
    ::testing::Values(
        Change{"Anchors", [](Tree& t) { RectOf(t.panel).SetAnchors({0.1f, 0}, {0.9f, 1}); }},
        Change{"Size", [](Tree& t) { RectOf(t.panel).SetSizeDelta({-200, -300}); }},
        Change{"Pivot", [](Tree& t) { RectOf(t.corner).SetPivot({0, 0}); }},
        Change{"Position", [](Tree& t) { RectOf(t.corner).SetAnchoredPosition({-50, -300}); }},
        Change{"ChildAdded", [](Tree& t) { t.world.Instantiate(t.a, &t.row.transform()); }},
        Change{"ChildMadeInCode", [](Tree& t) { MakeRect("d", t.row.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {60, 0}}); }},
        Change{"ChildActivated", [](Tree& t) { t.b.SetActive(true); }},
        Change{"ChildDeactivated", [](Tree& t) { t.a.SetActive(false); }},
        Change{"ChildResized", [](Tree& t) { RectOf(t.c).SetSizeDelta({300, 40}); }},
        Change{"ChildMovedByHand", [](Tree& t) { RectOf(t.c).SetAnchoredPosition({5, 5}); }},
        Change{"GroupSpacing", [](Tree& t) { t.group.SetSpacing(40); }},
        Change{"GroupRowResized", [](Tree& t) { RectOf(t.row).SetSizeDelta({-400, 120}); }},
        Change{"TextChanged", [](Tree& t) { t.label.GetComponent<Text>()->SetText("A much longer line than before"); }},
        Change{"WindowResized", [](Tree&) { Screen::SetSize(720, 1600); }},
        Change{"WindowTurned", [](Tree&) { Screen::SetSize(1920, 1080); }}),
    test::CaseName());

TEST(IncrementalLayoutTest, AFrameWithNothingChangedPlacesNothing) {
    Tree tree;
    // A copy, not a reference, so the later counts are compared with the old values. Building the
    // draw list between the two frames must not place anything either.
    const UiSystem::LayoutCounts before = tree.ui().Counts();
    tree.world.Frame(kFrame);
    tree.ui().BuildDrawList();
    tree.world.Frame(kFrame);
    EXPECT_EQ(tree.ui().Counts().placed, before.placed);
    EXPECT_EQ(tree.ui().Counts().rebuilt, before.rebuilt);
}

TEST(IncrementalLayoutTest, PlacesOnlyTheChangedSubtree) {
    Tree tree;
    const std::uint64_t placed = tree.ui().Counts().placed;
    // Corner's parent and siblings don't depend on its size, so the work stays below corner.
    RectOf(tree.corner).SetSizeDelta({320, 220});
    tree.world.Frame(kFrame);
    EXPECT_EQ(tree.ui().Counts().placed - placed, 3u) << "the corner, its inner box and the dot";
    // This count is the total since the world began, not a difference: the row's group must not be
    // rebuilt for a change beside it.
    EXPECT_EQ(tree.ui().Counts().rebuilt, 1u) << "the row was built once, at the start";
}

// The tap needs up-to-date rectangles to find what it hits, and the draw list needs them to paint.
// Both have to share one pass, although the panel changed just before.
TEST(IncrementalLayoutTest, AFrameLaysOutOnceForItsPointersAndItsPicture) {
    Tree tree;
    const std::uint64_t passes = tree.ui().Counts().passes;
    RectOf(tree.panel).SetSizeDelta({-120, -120});
    Input::InjectPointerDown({540, 960});
    Input::InjectPointerUp({540, 960});
    const std::uint64_t placed = tree.ui().Counts().placed;
    tree.world.Frame(kFrame);
    tree.ui().BuildDrawList();
    EXPECT_EQ(tree.ui().Counts().passes - passes, 1u);
    // The ten are panel, row, a, badge, b, c, label, corner, inner and dot. The hidden b is
    // counted too, and the children the group moves are not counted twice.
    EXPECT_EQ(tree.ui().Counts().placed - placed, 10u) << "the panel's subtree, once";
}

// Shows a hidden object when clicked.
class Reveal : public Component, public PointerClickHandler {
public:
    // Set by the test before any click arrives, since OnPointerClick uses it as it stands. The
    // object belongs to the world.
    GameObject* hidden = nullptr;
    void OnPointerClick(const PointerEventData&) override { hidden->SetActive(true); }
};

// The click is handled inside the frame, and b then adds its 50 and another gap of 10 to the row,
// so the centred content starts 30 further left. No draw list is built here, so the frame alone
// must bring the layout up to date.
TEST(IncrementalLayoutTest, WhatATapShowsIsLaidOutInTheSameFrame) {
    Tree tree;
    tree.a.AddComponent<Reveal>().hidden = &tree.b;  // b carries no graphic, so nothing marks it
    const Vec2 onA = RectOf(tree.a).ScreenRect().Center();
    Input::InjectPointerDown(onA);
    Input::InjectPointerUp(onA);
    tree.world.Frame(kFrame);
    ASSERT_TRUE(tree.b.ActiveSelf());
    const auto incremental = test::Placed(tree.world);
    test::FullLayout(tree.world);
    EXPECT_EQ(test::Differences(incremental, test::Placed(tree.world)), std::vector<std::string>{});
}

TEST(IncrementalLayoutTest, ScreenQueriesAreRightBeforeTheLayoutRuns) {
    Tree tree;
    RectOf(tree.corner).SetSizeDelta({320, 220});
    // No frame has run since the change, so the query itself has to account for the new size. The
    // full layout below supplies the value to compare with.
    const Rect beforeLayout = RectOf(tree.dot).ScreenRect();
    test::FullLayout(tree.world);
    EXPECT_TRUE(test::Near(beforeLayout, RectOf(tree.dot).ScreenRect()));
}

}  // namespace
}  // namespace petri
