#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/BotBehaviour.h"

namespace petri {

// The command line of petri-express.
struct Options {
    // The most germs the swarm scene keeps in play: far beyond any wave, short of exhausting memory.
    static constexpr int kMostSwarmEnemies = 20000;

    bool headless = false;
    bool autoplay = false;
    BotBehaviour bot = BotBehaviour::Steady;
    std::optional<int> frames;   // stop after this many frames
    std::optional<int> levels;   // autoplay: stop after this many finished levels
    std::uint32_t seed = 1;
    std::string dataDir;         // empty: the platform's data folder
    std::string scene;           // a named developer scene instead of the game
    int enemies = 500;           // the swarm scene: germs kept in the arena
    std::string screenshot;      // write a PNG after the last frame
    int windowWidth = 720;       // window size in points; portrait, as on a phone
    int windowHeight = 1280;
    double frameTime = 1.0 / 60.0;
};

struct ParseResult {
    std::optional<Options> options;  // none: exit with `exitCode` after printing `message`
    int exitCode = 0;
    std::string message;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

}  // namespace petri
