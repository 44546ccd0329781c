#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace petri {
namespace {

constexpr int kMinWindowSide = 100, kMaxWindowSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kMinWindowSide && side <= kMaxWindowSide;
}

// "WIDTHxHEIGHT", each side in range; false leaves the options as they were.
bool ReadWindowSize(const std::string& text, Options& o) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int width = 0, height = 0;
    if (!ReadSide(std::string_view(text).substr(0, x), width) || !ReadSide(std::string_view(text).substr(x + 1), height))
        return false;
    o.windowWidth = width;
    o.windowHeight = height;
    return true;
}

}  // namespace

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
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size in points, WIDTHxHEIGHT (default 720x1280)");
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
    if (!windowSize.empty() && !ReadWindowSize(windowSize, o))
        return {std::nullopt, 2,
                "petri-express: --window-size " + windowSize + ": expected WIDTHxHEIGHT with each side from " +
                    std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) + ", e.g. 720x1600\n"};
    if (!o.screenshot.empty() && !o.frames)
        return {std::nullopt, 2, "petri-express: --screenshot needs --frames N\n"};
    if (!o.screenshot.empty() && o.headless)
        return {std::nullopt, 2, "petri-express: --screenshot draws, so it cannot run --headless\n"};
    return {o, 0, ""};
}

}  // namespace petri
