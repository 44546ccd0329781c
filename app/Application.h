#pragma once
#include "app/Options.h"

namespace petri {

class World;

// Sets up the world and runs it until the options say stop, the window closes or a signal arrives.
class Application {
public:
    explicit Application(Options options) : _options(std::move(options)) {}
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    // Registers the kinds, loads the content and starts the first scene. 0, or the exit status
    // after a message: 1 for broken content, 2 for an unknown scene.
    int Prepare(World& world) const;
    bool StartScene(World& world) const;

    Options _options;
};

}  // namespace petri
