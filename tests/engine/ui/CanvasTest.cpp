/*
 * Checks that a canvas in Expand mode picks the smaller of the width and height ratios to its 1080
 * x 1920 reference, so its own size never falls below the reference on either axis.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

struct ExpandCase {
    const char* name;
    int width;
    int height;
    float scale;  // the fit of the 1080 x 1920 reference that keeps all of it on screen
};

class CanvasExpandTest : public ::testing::TestWithParam<ExpandCase> {
protected:
    // Constructed before the test body and anew for each case, so the canvas always has a live
    // World.
    World world;
};

TEST_P(CanvasExpandTest, TheWholeReferenceStaysOnScreen) {
    const ExpandCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = test::MakeCanvas();
    canvas.SetMatchMode(ScreenMatchMode::Expand);
    canvas.ApplyScreen();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    const Vec2 size = canvas.rectTransform()->Size();
    // At 720 x 1600 the ratios are 0.667 and 0.833. The smaller gives a canvas of 1080 x 2400,
    // with the extra room in height. The small margin absorbs rounding in the division.
    EXPECT_GE(size.x, 1080 - 1e-2f);
    EXPECT_GE(size.y, 1920 - 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasExpandTest,
                         ::testing::Values(ExpandCase{"Reference", 1080, 1920, 1.0f},
                                           ExpandCase{"TallerByWidth", 720, 1600, 720.0f / 1080},
                                           ExpandCase{"WiderByHeight", 768, 1024, 1024.0f / 1920},
                                           ExpandCase{"LandscapeByHeight", 1280, 720, 720.0f / 1920}),
                         test::CaseName());

}  // namespace
}  // namespace petri
