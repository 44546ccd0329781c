#include "app/Application.h"

#include <atomic>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace petri {
namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

}  // namespace

int Application::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Random::InitState(_options.seed);
    return RunHeadless();
}

int Application::RunHeadless() {
    World world;
    Log::Info("Running the world headless at {:.4f} s per frame{}.", _options.frameTime,
              _options.frames ? fmt::format(" for {} frames", *_options.frames) : std::string(" until interrupted"));
    long long frames = 0;
    while (!stopRequested && (!_options.frames || frames < *_options.frames)) {
        world.Frame(_options.frameTime);
        ++frames;
    }
    Log::Info("Stopped after {} frames, {:.2f} s of game time.", frames, Time::SecondsPrecise());
    return 0;
}

}  // namespace petri
