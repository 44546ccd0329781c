#pragma once
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace petri::test {

// One hidden offscreen window with a GL ES context for the whole test run, or null when this
// machine cannot make one.
Window* OffscreenWindow();

// A world with a renderer drawing into the offscreen window; skips the test without GL.
class RenderTest : public testing::Test {
protected:
    void SetUp() override;
    // One frame, then the screen as drawn.
    Image2D DrawFrame();

    World world;
    Renderer* renderer = nullptr;
};

// The colour at a pixel of a picture (x from the left, y from the top).
Color PixelAt(const Image2D& image, int x, int y);
testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.06f);

}  // namespace petri::test
