/*
 * Pins which object UiSystem::Raycast returns when several images lie under one screen point. Each
 * test declares a World, builds canvases with overlapping squares, takes the UiSystem service from
 * that world and compares the returned address with the expected object. Later steps change the
 * same tree, so an expectation depends on the state that the lines above it left behind.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// A 200 x 200 image centred on the screen point (540, 960) plus an offset.
GameObject& Square(const std::string& name, Transform& parent, Vec2 offset = {}) {
    GameObject& object = MakeRect(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, {200, 200}});
    object.AddComponent<Image>();
    return object;
}

constexpr Vec2 kCenter{540, 960};

TEST(RaycastTest, TheLaterSiblingAndTheChildLieOnTop) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& first = Square("first", canvas.transform());
    GameObject& second = Square("second", canvas.transform(), {150, 0});
    auto& ui = world.Service<UiSystem>();
    // The squares span x 440 to 640 and 590 to 790, so x 540 meets the first alone, while x 620
    // meets both and the later sibling wins.
    EXPECT_EQ(ui.Raycast(kCenter), &first);
    EXPECT_EQ(ui.Raycast(kCenter + Vec2{80, 0}), &second);
    GameObject& child = Square("child", first.transform(), {-50, 0});
    EXPECT_EQ(ui.Raycast(kCenter), &child);
    // x 630 lies beyond the child, which ends at 590, but inside both siblings, so second wins
    // again.
    EXPECT_EQ(ui.Raycast(kCenter + Vec2{90, 90}), &second);
    EXPECT_EQ(ui.Raycast({5, 5}), nullptr);
}

TEST(RaycastTest, GraphicsThatAreNoTargetAreSkipped) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& below = Square("below", canvas.transform());
    GameObject& glass = Square("glass", canvas.transform());
    glass.GetComponent<Image>()->SetRaycastTarget(false);
    auto& ui = world.Service<UiSystem>();
    EXPECT_EQ(ui.Raycast(kCenter), &below);
    glass.GetComponent<Image>()->SetRaycastTarget(true);
    EXPECT_EQ(ui.Raycast(kCenter), &glass);
    glass.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(ui.Raycast(kCenter), &below);
    // The Image is enabled again so that the next check tests the inactive object alone.
    glass.GetComponent<Image>()->SetEnabled(true);
    glass.SetActive(false);
    EXPECT_EQ(ui.Raycast(kCenter), &below);
}

TEST(RaycastTest, AGroupThatDoesNotBlockRaycastsLetsPointersThroughItsWholeSubtree) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& below = Square("below", canvas.transform());
    GameObject& popup = Square("popup", canvas.transform());
    GameObject& inner = Square("inner", popup.transform());
    auto& group = popup.AddComponent<CanvasGroup>();
    auto& ui = world.Service<UiSystem>();
    EXPECT_EQ(ui.Raycast(kCenter), &inner);
    group.SetBlocksRaycasts(false);
    // The group sits on popup, so popup's own image must be passed over as well as inner; skipping
    // inner alone would return popup.
    EXPECT_EQ(ui.Raycast(kCenter), &below);
    group.SetBlocksRaycasts(true);
    group.SetAlpha(0);  // invisible still catches pointers
    EXPECT_EQ(ui.Raycast(kCenter), &inner);
}

TEST(RaycastTest, TheCanvasSortedLastIsAskedFirst) {
    World world;
    // front is created before back, so being created last cannot explain its win.
    Canvas& front = MakeCanvas("front");
    front.SetSortingOrder(1);
    GameObject& onFront = Square("onFront", front.transform());
    Canvas& back = MakeCanvas("back");
    Square("onBack", back.transform());
    EXPECT_EQ(world.Service<UiSystem>().Raycast(kCenter), &onFront);
}

}  // namespace
}  // namespace petri
