#pragma once
#include <SDL.h>

#include <functional>
#include <optional>

namespace petri {

class World;
class Window;

// The windowed frame loop: SDL events, one world frame per displayed frame driven by real time
// (or a fixed frame time), and the swap. Losing and regaining the window's focus raises
// applicationPause (true, false); the end of the run, whatever ends it, raises applicationQuit.
class AppLoop {
public:
    struct Limits {
        std::optional<int> frames;
        // Frames of this length instead of the time that really passed (pictures, replays).
        std::optional<double> fixedFrameTime;
    };

    AppLoop(World& world, Window& window) : _world(world), _window(window) {}

    // Every SDL event goes here (the input layer); window points as SDL gives them.
    std::function<void(const SDL_Event&)> inputHook;
    // After each frame is drawn and before it is shown, with its number from 1.
    std::function<void(long long)> afterFrame;
    // Polled once per frame; true ends the run (a signal, a test).
    std::function<bool()> stopRequested;

    // Returns the number of frames run.
    long long Run(const Limits& limits);

private:
    // False once the window was closed.
    bool HandleEvents();
    void SetPaused(bool paused);

    World& _world;
    Window& _window;
    bool _paused = false;
};

}  // namespace petri
