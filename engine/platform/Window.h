#pragma once
#include <SDL.h>

#include <memory>
#include <string>

namespace petri {

struct WindowSettings {
    std::string title = "Petri Express";
    // In window points; portrait, as on a phone.
    int width = 720;
    int height = 1280;
    bool visible = true;
    bool vsync = true;
};

// The SDL window with its OpenGL ES 3.0 context, current on the calling thread.
class Window {
public:
    struct Opened {
        std::unique_ptr<Window> window;
        std::string message;  // one line, when it failed
    };

    // Fails without a display unless a video driver was asked for (SDL_VIDEODRIVER=offscreen
    // draws with no display at all).
    static Opened Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _window; }
    Uint32 Id() const { return SDL_GetWindowID(_window); }
    // Drawable pixels: several per window point on high-density screens.
    int PixelWidth() const;
    int PixelHeight() const;
    float PixelsPerPoint() const;
    // Shows the frame; drawing nowhere, waits for it instead, as no swap ever retires the queued frames.
    void Swap();
    // Tells the current world's Screen the drawable size, density and refresh rate.
    void UpdateScreen() const;

private:
    using FinishFn = void (*)();
    Window(SDL_Window* window, SDL_GLContext context, FinishFn finish)
        : _window(window), _context(context), _finish(finish) {}

    SDL_Window* _window;
    SDL_GLContext _context;
    FinishFn _finish;  // set when drawing nowhere
};

}  // namespace petri
