/*
 * Turns the command-line arguments into either a full set of options or an exit status with a
 * message. Validators attached to the flags reject single bad values while CLI11 parses; the
 * window size and the rules that tie two flags together are checked afterwards. Some values land
 * directly in the options, others in locals that are copied over once parsing has succeeded. The
 * first check that fails decides the message.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <utility>

namespace petri {
namespace {

// The whole text as one number; a sign may lead.
template <class T>
bool ParseAll(const std::string& text, T& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus but no plus, so a plus is skipped here: "+5" reads as 5. "+-5"
    // and a lone "+" keep theirs and fail.
    if (end - begin > 1 && *begin == '+' && begin[1] != '-') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Both tests are needed: "12abc" parses as 12 without an error but stops before the end.
    return error == std::errc() && stop == end;
}

template <class T>
std::string RangeText(T low, T high) {
    // A stream prints doubles briefly, "0.001 to 0.25", where std::to_string would pad them to six
    // decimals.
    std::ostringstream out;
    out << low << " to " << high;
    return out.str();
}

// CLI11's own range check calls a word that is no number "not in range" and lets NaN through.
CLI::Validator WholeNumberIn(long long low, long long high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            long long value = 0;
            if (ParseAll(text, value))
                return value < low || value > high ? text + " is not in " + RangeText(low, high) : std::string();
            // The text is already refused here; reading it as a double only picks the message.
            // "abc" is no number, "1.5" and "nan" are not whole, and 99999999999999999999, too big
            // for long long, is reported as out of range.
            double real = 0;
            if (!ParseAll(text, real)) return text + " is not a number";
            if (real != std::trunc(real)) return text + " is not a whole number";
            return text + " is not in " + RangeText(low, high);
        },
        "[" + std::to_string(low) + " - " + std::to_string(high) + "]");
}

CLI::Validator FiniteNumberIn(double low, double high) {
    std::ostringstream description;
    description << "[" << low << " - " << high << "]";
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            double value = 0;
            if (!ParseAll(text, value)) return text + " is not a number";
            // std::from_chars accepts "nan" and "inf". NaN compares false with both limits, so
            // without this test it would pass the range check below.
            if (!std::isfinite(value)) return text + " is not a finite number";
            if (value < low || value > high) return text + " is not in " + RangeText(low, high);
            return {};
        },
        description.str());
}

// An empty value would silently mean the same as leaving the flag out.
CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) { return text.empty() ? "an empty value names no " + what : std::string(); }, "");
}

// Must match the name in the developer scenes' table, or the swarm's special rules below stop
// applying to it.
constexpr const char* kSwarmScene = "swarm";

constexpr int kMinWindowSide = 100, kMaxWindowSide = 8192;

// The side may be overwritten even when the result is false, which is why the caller reads into
// locals first. Signs other than minus, spaces and trailing text are refused.
bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kMinWindowSide && side <= kMaxWindowSide;
}

// "WIDTHxHEIGHT", each side in range; false leaves the options as they were.
bool ReadWindowSize(const std::string& text, Options& o) {
    // Splits at the first x: "720x1600" gives 720 and 1600, while "720x1280x2" leaves "1280x2" as
    // the height, which is refused.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int width = 0, height = 0;
    if (!ReadSide(std::string_view(text).substr(0, x), width) || !ReadSide(std::string_view(text).substr(x + 1), height))
        return false;
    o.windowWidth = width;
    o.windowHeight = height;
    return true;
}

// Serves both the validator and the final lookup. The validator's message and hint spell the names
// out by hand, so a new behaviour has to be added there as well.
const std::pair<const char*, BotBehaviour> kBotBehaviours[] = {{"steady", BotBehaviour::Steady},
                                                                {"idle", BotBehaviour::Idle}};

CLI::Validator BotBehaviourName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            for (const auto& [name, behaviour] : kBotBehaviours)
                if (text == name) return {};
            return "\"" + text + "\" is no bot behaviour (steady or idle)";
        },
        "steady|idle");
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Petri Express: steer a locomotive, its wagons fight for you.", "petri-express"};
    cli.set_version_flag("--version", "petri-express 0.1");
    cli.add_flag("--headless", o.headless, "Run with no window and no GL, with a fixed frame time");
    auto* autoplayOpt = cli.add_flag("--autoplay", o.autoplay, "A bot plays: it steers, shops and answers popups");
    int frames = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "Stop after this many frames")->check(WholeNumberIn(1, 1000000000));
    int levels = 0;
    auto* levelsOpt = cli.add_option("--levels", levels, "With --autoplay: stop after this many finished levels")
                          ->check(WholeNumberIn(1, 1000000000))
                          ->needs(autoplayOpt);
    // Starts as a valid name, so the lookup after parsing finds a behaviour even when the flag is
    // absent.
    std::string bot = "steady";
    cli.add_option("--bot", bot, "With --autoplay: steady (steers, shops for its train, buys upgrades) or idle "
                                 "(never steers, takes the first offer)")
        ->check(BotBehaviourName())
        ->needs(autoplayOpt);
    // The upper limit is the largest value the 32-bit seed can hold.
    cli.add_option("--seed", o.seed, "Seed of the game's randomness (same seed, same run)")
        ->check(WholeNumberIn(0, std::numeric_limits<std::uint32_t>::max()));
    cli.add_option("--data-dir", o.dataDir, "Folder for the progress file, preferences and analytics")
        ->check(NotEmpty("folder (leave the flag out for the default one)"));
    cli.add_option("--scene", o.scene, "Start a developer scene instead of the game")
        ->check(NotEmpty("scene (leave the flag out for the game)"));
    auto* enemiesOpt = cli.add_option("--enemies", o.enemies, "With --scene swarm: germs kept in the arena (default 500); "
                                                              "the bot drives")
                           ->check(WholeNumberIn(1, Options::kMostSwarmEnemies));
    cli.add_option("--screenshot", o.screenshot, "Draw offscreen and write a PNG of the last frame (needs --frames)")
        ->check(NotEmpty("file"));
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size in points, WIDTHxHEIGHT (default 720x1280)")
        ->check(NotEmpty("size"));
    cli.add_option("--frame-time", o.frameTime, "Frame time in seconds of headless and screenshot runs")
        ->check(FiniteNumberIn(0.001, 0.25));

    // CLI11 takes a vector of arguments from its back, so they go in reversed: "--frames", "10"
    // becomes "10", "--frames". The program's name must not be among them.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // Help and version requests are also ParseErrors in CLI11, so they must be caught first to
    // exit with 0 instead of 2.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, 0, "petri-express 0.1\n"};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, 2, std::string("petri-express: ") + e.what() + "\nRun with --help for the options.\n"};
    }
    // An option tests true only when it was given, so an absent flag leaves the optional empty
    // instead of holding 0.
    if (*framesOpt) o.frames = frames;
    if (*levelsOpt) o.levels = levels;
    // Empty can only mean that the flag was left out, as its validator has refused an empty value.
    if (!windowSize.empty() && !ReadWindowSize(windowSize, o))
        return {std::nullopt, 2,
                "petri-express: --window-size " + windowSize + ": expected WIDTHxHEIGHT with each side from " +
                    std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) + ", e.g. 720x1600\n"};
    for (const auto& [name, behaviour] : kBotBehaviours)
        if (bot == name) o.bot = behaviour;
    // Asks whether the flag was given, not what it holds, so --enemies 500 without the swarm is
    // refused although it equals the default.
    if (*enemiesOpt && o.scene != kSwarmScene)
        return {std::nullopt, 2, "petri-express: --enemies " + std::to_string(o.enemies) + ": only the swarm scene takes it; "
                                 "add --scene swarm\n"};
    // The swarm shows the scale while the train drives on its own.
    if (o.scene == kSwarmScene) o.autoplay = true;
    // The windowed run reads the frame limit without a check when it takes the picture, so this
    // rule must hold.
    if (!o.screenshot.empty() && !o.frames)
        return {std::nullopt, 2, "petri-express: --screenshot needs --frames N\n"};
    if (!o.screenshot.empty() && o.headless)
        return {std::nullopt, 2, "petri-express: --screenshot draws, so it cannot run --headless\n"};
    return {o, 0, ""};
}

}  // namespace petri
