/*
 * Gives the pixel tests a shared hidden window, a renderer set up for each test, and ways to read
 * and compare the colours drawn.
 */
#include "OffscreenGl.h"

#include <cstdlib>
#include <memory>

namespace petri::test {

Window* OffscreenWindow() {
    // The lambda runs once, and a failed attempt is remembered too, so later tests skip without
    // trying again.
    static std::unique_ptr<Window> window = [] {
        // Has to be set before the window opens, as SDL reads it when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return Window::Open({.width = 720, .height = 1280, .visible = false, .vsync = false}).window;
    }();
    return window.get();
}

void RenderTest::SetUp() {
    Window* window = OffscreenWindow();
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
    window->UpdateScreen();
    renderer = &world.Service<Renderer>();
    ASSERT_TRUE(renderer->Init());
}

Image2D RenderTest::DrawFrame() {
    world.Frame(1.0 / 60.0);
    return renderer->ReadScreen();
}

Color PixelAt(const Image2D& image, int x, int y) {
    // Four bytes a pixel, row by row: in a picture 720 wide, x 2 and y 1 start at byte 2888.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.rgba[i] / 255.0f, image.rgba[i + 1] / 255.0f, image.rgba[i + 2] / 255.0f, image.rgba[i + 3] / 255.0f};
}

testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
    // Alpha is not compared.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
                                       << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace petri::test
