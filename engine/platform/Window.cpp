/*
 * Starts SDL video, opens a window with its OpenGL ES context and passes the window's measures to
 * Screen. Open looks for a display both before and after starting video, since the driver SDL
 * settled on is known only afterwards. The destructor releases the context and the window but
 * leaves video running for the next Open.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/ui/Screen.h"

namespace petri {
namespace {

// A variable set to an empty text counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without a display SDL quietly falls back to drawing nowhere; a windowed run must say so instead.
bool DisplayMissing() {
#if defined(__linux__) && !defined(__ANDROID__)
    return !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// Only the display systems that are there are tried, so a missing one prints nothing of its own.
void PreferPresentDisplays() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (Set("SDL_VIDEODRIVER")) return;
    // With both displays present Wayland is tried first and X11 second. SDL reads the hint while
    // starting video, so it has to be set before that.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Set("WAYLAND_DISPLAY") ? (Set("DISPLAY") ? "wayland,x11" : "wayland") : "x11");
#endif
}

bool DrawsNowhere() {
    // SDL gives no driver name until video has started; the answer is then false.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

bool FellBackToNoDisplay() { return !Set("SDL_VIDEODRIVER") && DrawsNowhere(); }

std::string NoDisplay(const std::string& reason = {}) {
    return "no display found" + (reason.empty() ? std::string() : " (" + reason + ")") +
           "; run with --headless, or under a virtual display such as xvfb-run";
}

// The video subsystem and the GL library stay loaded for the life of the process: unloading
// Mesa's driver leaks what it allocated and buys nothing.
bool StartVideo(std::string& error) {
    // Set only once both steps have succeeded, so a later Open tries again after a failure.
    static bool started = false;
    if (started) return true;
    PreferPresentDisplays();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = SDL_GetError();
        // Undoes the first step, so that a new attempt starts from the beginning.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    started = true;
    return true;
}

// A portrait window taller than the desktop is shrunk to fit, keeping its shape.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (DrawsNowhere() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // The cap of 1 keeps a window from being enlarged. For 720 by 1280 on a usable area of 1920 by
    // 1080, the height decides: 0.92 * 1080 / 1280 is about 0.776, giving 559 by 994.
    const double scale = std::min({1.0, 0.92 * usable.h / height, 0.92 * usable.w / width});
    width = static_cast<int>(std::lround(width * scale));
    height = static_cast<int>(std::lround(height * scale));
}

}  // namespace

Window::Opened Window::Open(const WindowSettings& settings) {
    if (DisplayMissing()) return {nullptr, NoDisplay()};
    std::string error;
    if (!StartVideo(error)) {
        // Without a chosen driver a failed start is reported as a missing display, with SDL's
        // reason in brackets; with one, the failure is reported as it is.
        if (!Set("SDL_VIDEODRIVER")) return {nullptr, NoDisplay(error)};
        return {nullptr, "the video system does not start: " + error};
    }
    if (FellBackToNoDisplay()) return {nullptr, NoDisplay()};

    // These attributes apply to windows and contexts created afterwards, so they must come before
    // both calls below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = settings.width, height = settings.height;
    FitToDisplay(width, height);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) return {nullptr, std::string("the window cannot be created: ") + SDL_GetError()};
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The reason is copied before the window is destroyed, as that call may replace SDL's
        // error text. No Window owns the handle yet, so it has to be released here.
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        return {nullptr, "no OpenGL ES 3.0 context: " + reason};
    }
    // Without vsync the loop simply runs as fast as it can.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // The lookup needs the current context that SDL_GL_CreateContext has just set up. With a real
    // display the pointer stays null and Swap skips the wait.
    const auto finish = DrawsNowhere() ? reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
    return {std::unique_ptr<Window>(new Window(window, context, finish)), {}};
}

void Window::Swap() {
    if (_finish) _finish();
    SDL_GL_SwapWindow(_window);
}

Window::~Window() {
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

int Window::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

float Window::PixelsPerPoint() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(_window, &points, &h);
    // A window 720 points wide with 1440 drawable pixels gives 2; a width of zero gives 1 instead
    // of dividing by it.
    return points > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(points) : 1.0f;
}

void Window::UpdateScreen() const {
    Screen::SetSize(PixelWidth(), PixelHeight());
    Screen::SetPixelsPerPoint(PixelsPerPoint());
    // SDL returns a negative index on failure; the first display is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(_window), 0);
    float dpi = 0;
    // A failed query or a zero leaves Screen's earlier value in place, here and for the refresh
    // rate.
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) Screen::SetRefreshRate(mode.refresh_rate);
}

}  // namespace petri
