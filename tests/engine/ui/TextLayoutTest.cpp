/*
 * Tests the way from marked-up text to placed glyphs: the baked fonts, line breaking, alignment,
 * inline sprites, the Text component's automatic and preferred sizes, and the sprite sheet the
 * icons come from. Lay parses a string and builds a layout without a scene, while the TextTest
 * cases need a World and a canvas. Expectations are mostly relative, comparing one layout with
 * another, so they do not depend on exact glyph widths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace petri {
namespace {

// Takes the settings by value, so a test can change its own copy between calls while earlier
// layouts stay available for comparison.
TextLayout Lay(std::string_view text, TextSettings settings) {
    return TextLayout::Build(ParseRichText(text), settings, SpriteSheet::Default());
}

// Box around the glyph rectangles, which may differ from the layout's Size(). The start values are
// inverted so that the first glyph replaces them; a layout without glyphs would give a meaningless
// rectangle, so pass text that draws something.
Rect Bounds(const TextLayout& layout) {
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const LaidGlyph& g : layout.Glyphs()) {
        min = {std::min(min.x, g.rect.x), std::min(min.y, g.rect.y)};
        max = {std::max(max.x, g.rect.x + g.rect.width), std::max(max.y, g.rect.y + g.rect.height)};
    }
    return Rect::MinMax(min, max);
}

TEST(FontTest, BothFacesAreBakedIntoAtlases) {
    for (const Font* font : {&Font::Regular(), &Font::Bold()}) {
        const Image2D& atlas = font->Atlas();
        ASSERT_GT(atlas.width, 0);
        std::size_t inked = 0;
        // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and counts
        // pixels that are not fully clear.
        for (std::size_t i = 3; i < atlas.rgba.size(); i += 4) inked += atlas.rgba[i] > 0;
        EXPECT_GT(inked, 1000u);
        EXPECT_GT(font->Ascent(), 0);
        EXPECT_LT(font->Descent(), 0);
        const Font::Glyph& a = font->Find(U'A');
        EXPECT_LT(a.x0, a.x1);
        EXPECT_GT(a.advance, 0);
        EXPECT_TRUE(font->Has(U'é'));
        EXPECT_TRUE(font->Has(U'×'));
        EXPECT_FALSE(font->Has(U'\u4E2D'));
        // A character the font lacks must be given the glyph of the question mark; matching atlas
        // position and advance show that.
        EXPECT_EQ(font->Find(U'\u4E2D').u0, font->Find(U'?').u0);
        EXPECT_EQ(font->Find(U'\u4E2D').advance, font->Find(U'?').advance);
    }
    EXPECT_GT(Font::Bold().Find(U'W').advance, Font::Regular().Find(U'W').advance);
}

TEST(TextLayoutTest, WrapsAtSpacesAndAtNewlines) {
    TextSettings settings;
    settings.fontSize = 40;
    settings.box = {10000, 1000};
    const TextLayout oneLine = Lay("WAVE 1 COMPLETED", settings);
    EXPECT_EQ(oneLine.LineCount(), 1);
    // The box is cut to 70% of the measured line, so a break is forced whatever the font's widths
    // are.
    settings.box.x = oneLine.Size().x * 0.7f;
    const TextLayout wrapped = Lay("WAVE 1 COMPLETED", settings);
    EXPECT_EQ(wrapped.LineCount(), 2);
    EXPECT_FALSE(wrapped.Overflows());
    EXPECT_LE(wrapped.Size().x, settings.box.x);
    EXPECT_EQ(Lay("a\nb\nc", settings).LineCount(), 3);
    settings.wordWrap = false;
    EXPECT_EQ(Lay("WAVE 1 COMPLETED", settings).LineCount(), 1);
    // Without wrapping the line stays whole and is reported as too wide for the same box.
    EXPECT_TRUE(Lay("WAVE 1 COMPLETED", settings).Overflows());
}

TEST(TextLayoutTest, AWordLongerThanTheBoxIsCutAndCountsAsOverflow) {
    TextSettings settings;
    settings.box = {60, 1000};
    const TextLayout layout = Lay("ABCDEFGHIJ", settings);
    EXPECT_GT(layout.LineCount(), 1);
    // Breaking inside a word still counts as overflow, although the pieces went on to further
    // lines.
    EXPECT_TRUE(layout.Overflows());
}

// Shares run from 0 at the left or bottom to 1 at the right or top. UpperCenter, for instance,
// moves the block by half the free width and the whole free height.
struct AlignCase {
    const char* name;
    TextAnchor anchor;
    float left;  // where the line starts as a share of the free width
    float bottom;  // where the block starts as a share of the free height
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheBlockInsideTheBoxByTheAnchor) {
    TextSettings settings;
    settings.fontSize = 50;
    settings.box = {800, 400};
    settings.alignment = TextAnchor::LowerLeft;
    // The lower left layout is the zero point for both shares. Measuring the shift from it cancels
    // the gap between the glyphs' edges and the edges of the line, which Bounds alone would
    // include.
    const TextLayout reference = Lay("Hello", settings);
    const Rect home = Bounds(reference);
    settings.alignment = GetParam().anchor;
    const Rect placed = Bounds(Lay("Hello", settings));
    const Vec2 free = settings.box - reference.Size();
    EXPECT_NEAR(placed.x - home.x, free.x * GetParam().left, 0.01);
    EXPECT_NEAR(placed.y - home.y, free.y * GetParam().bottom, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 1},
                                           AlignCase{"UpperCenter", TextAnchor::UpperCenter, 0.5f, 1},
                                           AlignCase{"MiddleRight", TextAnchor::MiddleRight, 1, 0.5f},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, 1, 0}),
                         test::CaseName());

TEST(TextLayoutTest, InlineSpritesTakeTheirPlaceInTheLineAndTheirTint) {
    TextSettings settings;
    settings.box = {1000, 200};
    const TextLayout layout = Lay("<#FF0000>A<sprite name=\"coin\" tint=1></color><sprite=2>B", settings);
    // Four entries in text order: A, the coin, sprite 2 and B. This has to be an ASSERT, as the
    // lines below index up to 3.
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    const auto& g = layout.Glyphs();
    EXPECT_EQ(g[1].image, &SpriteSheet::Default().Texture());
    EXPECT_EQ(g[1].color, Color::Red());
    // The second sprite is untinted and stands after the closing tag, so it is drawn in plain
    // white.
    EXPECT_EQ(g[2].color, Color::White());
    EXPECT_FLOAT_EQ(g[2].u0, SpriteSheet::Default().At(2)->U0());
    EXPECT_LT(g[0].rect.x, g[1].rect.x);
    // Allows the coin to reach up to 1 unit past the start of B.
    EXPECT_LT(g[1].rect.x + g[1].rect.width, g[3].rect.x + 1);
    // A letter outside colour tags carries no colour of its own.
    EXPECT_EQ(g[3].color, std::nullopt);
}

TEST(TextLayoutTest, AnUnknownSpriteIsLeftOutWithAWarning) {
    // Must exist before Lay runs, or the warning would be logged before the capture starts.
    LogCapture capture;
    TextSettings settings;
    settings.box = {1000, 200};
    EXPECT_EQ(Lay("<sprite name=\"dragon\">x", settings).Glyphs().size(), 1u);
    EXPECT_TRUE(capture.Contains("\"dragon\""));
}

TEST(TextTest, AutoSizeFindsTheLargestSizeThatFits) {
    World world;
    Canvas& canvas = test::MakeCanvas();
    Text& text = test::MakeRect("label", canvas.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 80}})
                     .AddComponent<Text>();
    text.SetText("LEVEL 12");
    text.SetAutoSize(true);
    text.SetAutoSizeRange(10, 200);
    const float chosen = text.DrawnFontSize();
    // Staying strictly inside the range of 10 to 200 shows that the box decided the size and not a
    // limit.
    EXPECT_LT(chosen, 200);
    EXPECT_GT(chosen, 10);
    EXPECT_FALSE(text.CurrentLayout().Overflows());
    text.SetAutoSize(false);
    // One unit more must overflow, which places the chosen size within one unit of the largest
    // that fits. Automatic sizing is off first, so that the set size is the one drawn.
    text.SetFontSize(chosen + 1);
    EXPECT_TRUE(text.CurrentLayout().Overflows());
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), chosen + 1);
}

TEST(TextTest, PreferredSizesMeasureTheText) {
    World world;
    Canvas& canvas = test::MakeCanvas();
    // The empty layout takes the RectLayout defaults, a centred rectangle of 100 x 100.
    Text& text = test::MakeRect("label", canvas.transform(), {}).AddComponent<Text>();
    text.SetText("<sprite=0> 120");
    const float shortWidth = text.PreferredWidth();
    text.SetText("<sprite=0> 120000");
    EXPECT_GT(text.PreferredWidth(), shortWidth);
    const float wrappedHeight = text.PreferredHeight();  // in the 100 wide rectangle
    // The anchors coincide, so the delta is the size; at a width of 2000 the text needs fewer
    // lines and less height.
    test::RectOf(text.gameObject()).SetSizeDelta({2000, 100});
    EXPECT_LT(text.PreferredHeight(), wrappedHeight);
}

TEST(SpriteSheetTest, HoldsEveryIconByNameWithTheCoinFirst) {
    const SpriteSheet& sheet = SpriteSheet::Default();
    const char* names[] = {"coin",   "check", "skull",   "lock",    "video",  "Turret",    "Shotgun", "Pusher",
                           "Healer", "Armor", "Mace",    "Freezer", "Booster", "Bomber", "Recruiter", "Launcher"};
    EXPECT_EQ(sheet.Count(), 16);
    // Rich text such as <sprite=0> refers to icons by position, so the coin has to keep index 0.
    EXPECT_EQ(sheet.At(0), sheet.Find("coin"));
    // Lookup by name ignores case, and an unknown name or an index equal to the count gives null.
    EXPECT_EQ(sheet.Find("TURRET"), sheet.Find("Turret"));
    EXPECT_EQ(sheet.Find("dragon"), nullptr);
    EXPECT_EQ(sheet.At(16), nullptr);
    const Image2D& texture = sheet.Texture();
    for (const char* name : names) {
        const Sprite* sprite = sheet.Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        // Drawn: something opaque in the cell, and a clear border around the picture.
        const int x0 = static_cast<int>(sprite->U0() * static_cast<float>(texture.width));
        const int y0 = static_cast<int>(sprite->V0() * static_cast<float>(texture.height));
        int opaque = 0, border = 0;
        for (int y = 0; y < SpriteSheet::kCellSize; ++y)
            for (int x = 0; x < SpriteSheet::kCellSize; ++x) {
                const auto at = static_cast<std::size_t>((y0 + y) * texture.width + x0 + x);
                const std::uint8_t a = texture.rgba[at * 4 + 3];
                if (a > 200) ++opaque;
                // The outermost ring of pixels in a cell must be fully clear, so that neighbouring
                // pictures in the shared texture stay apart.
                if ((x == 0 || y == 0 || x == SpriteSheet::kCellSize - 1 || y == SpriteSheet::kCellSize - 1) && a > 0) ++border;
            }
        EXPECT_GT(opaque, 1000) << name;
        EXPECT_EQ(border, 0) << name;
    }
}

}  // namespace
}  // namespace petri
