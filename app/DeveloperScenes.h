#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace petri {

struct Options;

// Scenes for developers, started with --scene NAME instead of the game.
class DeveloperScenes {
public:
    // Registered at this index, so they never collide with the game's scenes.
    static constexpr int kSceneIndex = 100;

    // The builder of the named scene, set up by the command line, or an empty function.
    static std::function<void()> Find(std::string_view name, const Options& options);
    static std::vector<std::string> Names();
};

}  // namespace petri
