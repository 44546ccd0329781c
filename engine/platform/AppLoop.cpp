/*
 * Drives the world from SDL: each turn drains the event queue, advances one frame by measured or
 * fixed time, calls afterFrame and swaps. A close event or stopRequested ends the run before
 * another frame starts, and the quit event follows the loop.
 */
#include "engine/platform/AppLoop.h"

#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace petri {

void AppLoop::SetPaused(bool paused) {
    // Losing focus and going to the background can both arrive for one switch away; listeners hear
    // only the change.
    if (paused == _paused) return;
    _paused = paused;
    _world.applicationPause.Invoke(paused);
}

bool AppLoop::HandleEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT:
                // This leaves only the switch, so events of other windows still reach inputHook.
                if (event.window.windowID != _window.Id()) break;
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: open = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: _window.UpdateScreen(); break;
                    default: break;
                }
                break;
            default: break;
        }
        if (inputHook) inputHook(event);
    }
    return open;
}

long long AppLoop::Run(const Limits& limits) {
    long long frames = 0;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Without a limit the loop runs until stopped; a limit of 0 runs no frame but still raises
    // applicationQuit.
    while (!limits.frames || frames < *limits.frames) {
        if (!HandleEvents() || (stopRequested && stopRequested())) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        // The first frame has no previous one to measure from.
        if (frames == 0 || seconds <= 0) seconds = 1.0 / 60.0;
        _world.Frame(limits.fixedFrameTime.value_or(seconds));
        ++frames;
        if (afterFrame) afterFrame(frames);
        _window.Swap();
    }
    _world.applicationQuit.Invoke();
    return frames;
}

}  // namespace petri
