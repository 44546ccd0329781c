#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// 200 x 100 pixels with its upper left corner at (20, 30) of the screen.
constexpr float kLeft = 20, kTop = 30, kWidth = 200, kHeight = 100;

Image& CoinImage(Transform& parent) {
    Image& image = MakeRect("image", parent, {{0, 1}, {0, 1}, {0, 1}, {kLeft, -kTop}, {kWidth, kHeight}}).AddComponent<Image>();
    image.SetSprite("coin");
    return image;
}

bool Clips(const Quad2D& quad, float x, float y) {
    if (quad.clipX1 <= quad.clipX0) return true;
    return x >= quad.clipX0 && x < quad.clipX1 && y >= quad.clipY0 && y < quad.clipY1;
}

float Fraction(float value) { return value - std::floor(value); }

// Picture points near a seam, within the half pixel the seam is rounded by, may come from either
// copy: compare around the repeat, and keep each inside its own copy.
void ExpectPicturePoint(float actual, float expected, float px, float py) {
    EXPECT_NEAR(Fraction(actual - expected + 0.5f) - 0.5f, 0.0f, 0.02f) << px << ", " << py;
    EXPECT_GE(actual, -0.02f) << px << ", " << py;
    EXPECT_LE(actual, 1.02f) << px << ", " << py;
}

struct TilingCase {
    const char* name;
    Vec2 offset;
    Vec2 scale;
};

class ImageTilingTest : public ::testing::TestWithParam<TilingCase> {};

// At every probed pixel exactly one quad draws, and it shows the picture point that the offset
// and scale put there (x to the right, y upward, both repeating).
TEST_P(ImageTilingTest, EveryPixelShowsItsRepeatedPicturePoint) {
    World world;
    Image& image = CoinImage(MakeCanvas().transform());
    image.SetTextureOffset(GetParam().offset);
    image.SetTextureScale(GetParam().scale);
    const std::vector<Quad2D> quads = world.Service<UiSystem>().BuildDrawList().quads;
    const Sprite& coin = *SpriteSheet::Default().Find("coin");

    for (float px = kLeft + 3.5f; px < kLeft + kWidth; px += 7) {
        for (float py = kTop + 2.5f; py < kTop + kHeight; py += 5) {
            const float expectedX = Fraction(GetParam().offset.x + (px - kLeft) / kWidth * GetParam().scale.x);
            const float expectedY = Fraction(GetParam().offset.y + (kTop + kHeight - py) / kHeight * GetParam().scale.y);
            int drawn = 0;
            for (const Quad2D& quad : quads) {
                if (!Clips(quad, px, py)) continue;
                ++drawn;
                EXPECT_FLOAT_EQ(quad.x0, kLeft);
                EXPECT_FLOAT_EQ(quad.y1, kTop + kHeight);
                const float u = quad.u0 + (quad.u1 - quad.u0) * (px - quad.x0) / (quad.x1 - quad.x0);
                const float v = quad.v0 + (quad.v1 - quad.v0) * (py - quad.y0) / (quad.y1 - quad.y0);
                ExpectPicturePoint((u - coin.U0()) / (coin.U1() - coin.U0()), expectedX, px, py);
                ExpectPicturePoint((coin.V1() - v) / (coin.V1() - coin.V0()), expectedY, px, py);
            }
            EXPECT_EQ(drawn, 1) << px << ", " << py;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageTilingTest,
                         ::testing::Values(TilingCase{"ScrolledRight", {0.25f, 0}, {1, 1}},
                                           TilingCase{"ScrolledUp", {0, 0.4f}, {1, 1}},
                                           TilingCase{"RepeatedAndScrolled", {-0.3f, 2.75f}, {3, 2}},
                                           TilingCase{"Mirrored", {0.5f, 0.5f}, {-1, 1}}),
                         test::CaseName());

TEST(ImageTilingTest, AnUnscrolledImageOrAPlainColourIsOneUnclippedQuad) {
    World world;
    Canvas& canvas = MakeCanvas();
    CoinImage(canvas.transform());
    Image& plain = CoinImage(canvas.transform());
    plain.SetSprite("");
    plain.SetTextureOffset({0.5f, 0.5f});
    const auto& quads = world.Service<UiSystem>().BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    for (const Quad2D& quad : quads) EXPECT_LE(quad.clipX1, quad.clipX0);
}

// Each copy keeps the whole image's outline: its rounded corners, and the fill cutting all copies
// at the same place.
TEST(ImageTilingTest, CopiesKeepTheWholeOutlineAndFill) {
    World world;
    Image& image = CoinImage(MakeCanvas().transform());
    image.SetCornerRadius(12);
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.5f);
    image.SetTextureOffset({0.5f, 0});
    const auto& quads = world.Service<UiSystem>().BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    for (const Quad2D& quad : quads) {
        EXPECT_FLOAT_EQ(quad.x0, kLeft);
        EXPECT_FLOAT_EQ(quad.x1, kLeft + kWidth / 2);
        EXPECT_FLOAT_EQ(quad.cornerRadius, 12);
    }
}

TEST(ImageTilingTest, StrayValuesStayBounded) {
    World world;
    Image& image = CoinImage(MakeCanvas().transform());
    image.SetTextureScale({1e6f, 1});
    image.SetTextureOffset({1e9f, 0});
    const auto count = world.Service<UiSystem>().BuildDrawList().quads.size();
    EXPECT_GE(count, 2u);
    EXPECT_LE(count, static_cast<std::size_t>(Image::kMaxRepeats) + 1);
}

}  // namespace
}  // namespace petri
