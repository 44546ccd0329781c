/*
 * Builds small interfaces in a fresh World, asks its UiSystem for the draw list and checks the
 * quads that come out. MakeCanvas takes no world argument, so each test creates its World first,
 * then hangs images or labels below a canvas. Positions go in with y growing upward, while quads
 * hold pixels with y growing downward from the upper edge. The order of the quads is the painting
 * order, so the tests on nesting and canvas order compare by index.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// An image whose upper left corner sits 20 right of and 30 below the screen's upper left corner.
Image& TopLeftImage(Transform& parent, Vec2 size = {100, 50}) {
    // Anchors and pivot all sit at (0, 1), the parent's upper left corner. Since y grows upward
    // here, -30 means 30 below that corner.
    return MakeRect("image", parent, {{0, 1}, {0, 1}, {0, 1}, {20, -30}, size}).AddComponent<Image>();
}

TEST(DrawListTest, AnImageAtAKnownAnchorCoversTheExpectedPixels) {
    World world;
    Canvas& canvas = MakeCanvas();
    Image& image = TopLeftImage(canvas.transform());
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    image.SetCornerRadius(8);

    const DrawList2D& list = world.Service<UiSystem>().BuildDrawList();
    // The assertion ends the test on a wrong count, so the index below never reaches into an empty
    // list.
    ASSERT_EQ(list.quads.size(), 1u);
    const Quad2D& quad = list.quads[0];
    EXPECT_FLOAT_EQ(quad.x0, 20);
    EXPECT_FLOAT_EQ(quad.y0, 30);
    // The left edge 20 plus the width 100; the lower edge is likewise 30 + 50 = 80.
    EXPECT_FLOAT_EQ(quad.x1, 120);
    EXPECT_FLOAT_EQ(quad.y1, 80);
    EXPECT_EQ(quad.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    // No sprite was set, so the quad is a plain colour without a picture.
    EXPECT_EQ(quad.image, nullptr);
    EXPECT_FLOAT_EQ(quad.cornerRadius, 8);
}

// At 540 x 960 the canvas scale is one half: the edges 20, 30, 120 and 80 become 10, 15, 60 and
// 40. The corner radius has to shrink with them, from 8 to 4.
TEST(DrawListTest, TheCanvasScaleReachesPixelsAndCorners) {
    World world;
    Screen::SetSize(540, 960);
    Canvas& canvas = MakeCanvas();
    TopLeftImage(canvas.transform()).SetCornerRadius(8);
    const Quad2D quad = world.Service<UiSystem>().BuildDrawList().quads.at(0);
    EXPECT_FLOAT_EQ(quad.x0, 10);
    EXPECT_FLOAT_EQ(quad.y0, 15);
    EXPECT_FLOAT_EQ(quad.x1, 60);
    EXPECT_FLOAT_EQ(quad.y1, 40);
    EXPECT_FLOAT_EQ(quad.cornerRadius, 4);
}

// A linear fill shortens the quad itself, while a radial fill keeps the quad whole and hands the
// amount on in radialFill.
TEST(DrawListTest, FilledImagesCutTheirQuadOrPassTheRadialFill) {
    World world;
    Canvas& canvas = MakeCanvas();
    Image& bar = TopLeftImage(canvas.transform());
    bar.SetType(Image::Type::Filled);
    bar.SetSprite("coin");
    bar.SetFillAmount(0.25f);
    auto& ui = world.Service<UiSystem>();
    Quad2D quad = ui.BuildDrawList().quads.at(0);
    // A quarter of the width 100 is 25, so the right edge moves from 120 to 20 + 25 = 45.
    EXPECT_FLOAT_EQ(quad.x1, 45);
    const Sprite& coin = *SpriteSheet::Default().Find("coin");
    EXPECT_EQ(quad.image, &coin.Texture());
    // The picture is cut at the same quarter as the quad; with the full u1 the whole coin would be
    // squeezed into the narrow bar.
    EXPECT_FLOAT_EQ(quad.u1, coin.U0() + (coin.U1() - coin.U0()) * 0.25f);
    EXPECT_FLOAT_EQ(quad.radialFill, 1);

    bar.SetFillMethod(Image::FillMethod::Radial360);
    quad = ui.BuildDrawList().quads.at(0);
    EXPECT_FLOAT_EQ(quad.x1, 120);
    EXPECT_FLOAT_EQ(quad.radialFill, 0.25f);

    // An empty fill yields no quad at all, rather than one of zero size.
    bar.SetFillAmount(0);
    EXPECT_TRUE(ui.BuildDrawList().quads.empty());
}

// Five images go in and three quads come out: the inactive one and the fully transparent one are
// left out. The rest follow depth first, so the panel's green child comes before the blue image
// that is the panel's later sibling.
TEST(DrawListTest, DrawsParentsBeforeChildrenAndSkipsHiddenOnes) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeRect("panel", canvas.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    panel.AddComponent<Image>().SetColor(Color::Red());
    TopLeftImage(panel.transform()).SetColor(Color::Green());
    Image& hidden = TopLeftImage(panel.transform());
    hidden.gameObject().SetActive(false);
    Image& clear = TopLeftImage(panel.transform());
    clear.SetColor(Color::Clear());
    TopLeftImage(canvas.transform()).SetColor(Color::Blue());

    const auto& quads = world.Service<UiSystem>().BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color::Red());
    EXPECT_EQ(quads[1].color, Color::Green());
    EXPECT_EQ(quads[2].color, Color::Blue());
}

// Nested groups multiply: 0.5 * 0.5 * 0.8 = 0.2. The inner group sits on the same object as the
// image, so a group also affects its own object's graphic.
TEST(DrawListTest, CanvasGroupsMultiplyTheAlphaOfTheirSubtree) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeRect("panel", canvas.transform(), {});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = MakeRect("inner", panel.transform(), {});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.AddComponent<Image>().SetColor({1, 1, 1, 0.8f});
    const auto& quads = world.Service<UiSystem>().BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.2f);
}

// The canvas with the higher order is made first, so creation order alone would give red before
// blue. Blue in front of red in the list shows that the sorting order decides.
TEST(DrawListTest, LaterCanvasesByOrderDrawOnTop) {
    World world;
    Canvas& top = MakeCanvas("top");
    top.SetSortingOrder(5);
    TopLeftImage(top.transform()).SetColor(Color::Red());
    Canvas& bottom = MakeCanvas("bottom");
    TopLeftImage(bottom.transform()).SetColor(Color::Blue());
    const auto& quads = world.Service<UiSystem>().BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color::Blue());
    EXPECT_EQ(quads[1].color, Color::Red());
}

TEST(DrawListTest, TextDrawsGlyphsOfTheAtlasAndSpritesOfTheSheetInsideItsRectangle) {
    World world;
    Canvas& canvas = MakeCanvas();
    Text& label = MakeRect("label", canvas.transform(), {{0, 1}, {0, 1}, {0, 1}, {100, -100}, {600, 100}}).AddComponent<Text>();
    label.SetFontSize(50);
    // Gives three quads: one each for G and o, none for the space, and one for the sprite. The
    // tags themselves draw nothing.
    label.SetText("<#FF0000>Go</color> <sprite=0>");
    const auto& quads = world.Service<UiSystem>().BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].image, &Font::Regular().Atlas());
    EXPECT_EQ(quads[0].color, Color::Red());
    EXPECT_EQ(quads[2].image, &SpriteSheet::Default().Texture());
    // The sprite follows the closing tag, so the red no longer applies to it.
    EXPECT_EQ(quads[2].color, Color::White());
    // The label covers 100 to 700 across and 100 to 200 down. Strict comparisons of the quad's own
    // edges also rule out empty or flipped quads.
    for (const Quad2D& q : quads) {
        EXPECT_GE(q.x0, 100);
        EXPECT_LE(q.x1, 700);
        EXPECT_GE(q.y0, 100 - 1);  // ascenders may touch the top edge
        EXPECT_LE(q.y1, 200);
        EXPECT_LT(q.x0, q.x1);
        EXPECT_LT(q.y0, q.y1);
    }
    EXPECT_LT(quads[0].x1, quads[1].x1);
    EXPECT_LT(quads[1].x1, quads[2].x0);
}

}  // namespace
}  // namespace petri
