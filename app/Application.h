#pragma once
#include "app/Options.h"

namespace petri {

// Sets up the world and runs it until the options say stop, the window closes or a signal arrives.
class Application {
public:
    explicit Application(Options options) : _options(std::move(options)) {}
    int Run();

private:
    int RunHeadless();
    Options _options;
};

}  // namespace petri
