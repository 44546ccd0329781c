#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace petri {

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Petri Express: steer a locomotive, its wagons fight for you."};
    cli.set_version_flag("--version", "petri-express 0.1");
    cli.add_flag("--headless", o.headless, "Run with no window and no GL, with a fixed frame time");
    cli.add_flag("--autoplay", o.autoplay, "A bot plays: it steers, shops and answers popups");
    int frames = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::Range(1, 1000000000));
    int levels = 0;
    auto* levelsOpt = cli.add_option("--levels", levels, "With --autoplay: stop after this many finished levels")
                          ->check(CLI::Range(1, 1000000000));
    cli.add_option("--seed", o.seed, "Seed of the game's randomness (same seed, same run)");
    cli.add_option("--data-dir", o.dataDir, "Folder for the progress file, preferences and analytics");
    cli.add_option("--scene", o.scene, "Start a developer scene instead of the game");
    cli.add_option("--screenshot", o.screenshot, "Draw offscreen and write a PNG of the last frame (needs --frames)");
    cli.add_option("--frame-time", o.frameTime, "Frame time in seconds of headless and screenshot runs")->check(CLI::Range(0.001, 0.25));

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, 0, "petri-express 0.1\n"};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, 2, std::string("petri-express: ") + e.what() + "\nRun with --help for the options.\n"};
    }
    if (*framesOpt) o.frames = frames;
    if (*levelsOpt) o.levels = levels;
    if (!o.screenshot.empty() && !o.frames)
        return {std::nullopt, 2, "petri-express: --screenshot needs --frames N\n"};
    if (!o.screenshot.empty() && o.headless)
        return {std::nullopt, 2, "petri-express: --screenshot draws, so it cannot run --headless\n"};
    return {o, 0, ""};
}

}  // namespace petri
