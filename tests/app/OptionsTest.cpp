/*
 * Hands argument lists to ParseOptions and inspects the ParseResult. Accepted input must fill
 * options; refused input must leave it empty, set exit code 2 and carry a message with a given
 * fragment. Help is the case between the two: no options, but exit code 0. The single tests cover
 * accepted values and defaults, while BadFlagsTest runs once for each row of kBadFlags.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

TEST(OptionsTest, AutoplayFlagsAreRead) {
    const ParseResult result = ParseOptions({"--headless", "--autoplay", "--levels", "3", "--seed", "7", "--data-dir", "/tmp/x"});
    // ASSERT leaves the test at once on failure, so the lines below never read through empty
    // options; the parser's message is printed as the reason.
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_TRUE(result.options->headless);
    EXPECT_TRUE(result.options->autoplay);
    EXPECT_EQ(result.options->levels, 3);
    EXPECT_EQ(result.options->seed, 7u);
    EXPECT_EQ(result.options->dataDir, "/tmp/x");
}

TEST(OptionsTest, TheBotPlaysSteadyUnlessToldToIdle) {
    const ParseResult steady = ParseOptions({"--autoplay"});
    ASSERT_TRUE(steady.options) << steady.message;
    // Without --bot the behaviour is Steady. The last case names it outright, so the default and
    // the spelled-out value must agree.
    EXPECT_EQ(steady.options->bot, BotBehaviour::Steady);
    const ParseResult idle = ParseOptions({"--autoplay", "--bot", "idle"});
    ASSERT_TRUE(idle.options) << idle.message;
    EXPECT_EQ(idle.options->bot, BotBehaviour::Idle);
    const ParseResult named = ParseOptions({"--autoplay", "--bot", "steady"});
    ASSERT_TRUE(named.options) << named.message;
    EXPECT_EQ(named.options->bot, BotBehaviour::Steady);
}

TEST(OptionsTest, NumbersAreTakenUpToTheEndsOfTheirRanges) {
    // The upper end of --frames and the lower end of --frame-time belong to their ranges, and a
    // leading plus sign is accepted. The second call takes the opposite ends, 1 and 0.25.
    const ParseResult result = ParseOptions({"--frames", "+1000000000", "--frame-time", "0.001"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_EQ(result.options->frames, 1000000000);
    EXPECT_DOUBLE_EQ(result.options->frameTime, 0.001);
    const ParseResult longest = ParseOptions({"--frames", "1", "--frame-time", "0.25"});
    ASSERT_TRUE(longest.options) << longest.message;
    EXPECT_EQ(longest.options->frames, 1);
    EXPECT_DOUBLE_EQ(longest.options->frameTime, 0.25);
}

TEST(OptionsTest, WindowSizeIsReadAsWidthByHeight) {
    // Two different sides are used so that swapping width and height would fail the test.
    const ParseResult result = ParseOptions({"--window-size", "1280x720"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_EQ(result.options->windowWidth, 1280);
    EXPECT_EQ(result.options->windowHeight, 720);
}

TEST(OptionsTest, HelpNamesTheProgram) {
    const ParseResult result = ParseOptions({"--help"});
    // Empty options tell the caller not to start the game, and exit code 0 separates this from a
    // bad flag, which gives 2.
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.message.find("Usage: petri-express [OPTIONS]"), std::string::npos) << result.message;
}

TEST(OptionsTest, TheSwarmTakesItsCountAndLetsTheBotDrive) {
    // 20000 is the largest count allowed; the row EnemiesBeyondTheMost tries 20001.
    const ParseResult counted = ParseOptions({"--scene", "swarm", "--enemies", "20000"});
    ASSERT_TRUE(counted.options) << counted.message;
    EXPECT_EQ(counted.options->enemies, 20000);
    // No --autoplay was given: choosing the swarm scene turns it on. The roster scene below must
    // leave it off, so this is not a rule for scenes in general.
    EXPECT_TRUE(counted.options->autoplay);
    const ParseResult plain = ParseOptions({"--scene", "swarm"});
    ASSERT_TRUE(plain.options) << plain.message;
    // The count used when --enemies is left out.
    EXPECT_EQ(plain.options->enemies, 500);
    const ParseResult other = ParseOptions({"--scene", "roster"});
    ASSERT_TRUE(other.options) << other.message;
    EXPECT_FALSE(other.options->autoplay);
}

// One refused command line: name labels the case, args is what the parser gets, and says is text
// that its message must contain.
struct BadFlags {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFlags. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadFlags& c, std::ostream* out) { *out << c.name; }

class BadFlagsTest : public ::testing::TestWithParam<BadFlags> {};

TEST_P(BadFlagsTest, ExitWithTwoAndSayWhatIsWrong) {
    const ParseResult result = ParseOptions(GetParam().args);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 2);
    // Looks for a fragment, not the full message, so wording around it may change without breaking
    // a row.
    EXPECT_NE(result.message.find(GetParam().says), std::string::npos) << result.message;
}

// The rows cover unreadable values, values just outside a range, empty values, and flags that lack
// the flag they depend on. The twenty-digit frame count expects the range message, so a number too
// large for an integer must be told apart from text that is no number. The rows for nan and inf
// expect their own message as well, since common number readers accept both words. A row that
// breaks several rules would depend on the order of the parser's checks, so keep to one fault per
// row.
const BadFlags kBadFlags[] = {
    {"LevelsNotANumber", {"--autoplay", "--levels", "abc"}, "--levels: abc is not a number"},
    {"LevelsZero", {"--autoplay", "--levels", "0"}, "--levels: 0 is not in 1 to 1000000000"},
    {"LevelsWithoutAutoplay", {"--headless", "--levels", "3"}, "--levels requires --autoplay"},
    {"BotUnknown", {"--autoplay", "--bot", "lazy"}, "--bot: \"lazy\" is no bot behaviour (steady or idle)"},
    {"BotWithoutAutoplay", {"--headless", "--bot", "idle"}, "--bot requires --autoplay"},
    {"FramesNegative", {"--frames", "-5"}, "--frames: -5 is not in 1 to 1000000000"},
    {"FramesNotANumber", {"--frames", "abc"}, "--frames: abc is not a number"},
    {"FramesFraction", {"--frames", "1.5"}, "--frames: 1.5 is not a whole number"},
    {"FramesBeyondAnyInteger", {"--frames", "99999999999999999999"}, "--frames: 99999999999999999999 is not in 1 to"},
    {"SeedNotANumber", {"--seed", "x"}, "--seed: x is not a number"},
    {"SeedNegative", {"--seed", "-1"}, "--seed: -1 is not in 0 to 4294967295"},
    {"FrameTimeTooLong", {"--frame-time", "3"}, "--frame-time: 3 is not in 0.001 to 0.25"},
    {"FrameTimeNotANumber", {"--frame-time", "fast"}, "--frame-time: fast is not a number"},
    {"FrameTimeNaN", {"--frame-time", "nan"}, "--frame-time: nan is not a finite number"},
    {"FrameTimeInfinite", {"--frame-time", "inf"}, "--frame-time: inf is not a finite number"},
    {"EmptyDataDir", {"--data-dir", ""}, "--data-dir: an empty value names no folder"},
    {"EmptyScene", {"--scene", ""}, "--scene: an empty value names no scene"},
    {"EmptyScreenshot", {"--frames", "1", "--screenshot", ""}, "--screenshot: an empty value names no file"},
    {"UnknownFlag", {"--bogus"}, "--bogus"},
    {"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "--screenshot needs --frames"},
    {"WindowSizeOneSide", {"--window-size", "720"}, "--window-size 720: expected WIDTHxHEIGHT"},
    {"WindowSizeNoHeight", {"--window-size", "720x"}, "--window-size 720x: expected WIDTHxHEIGHT"},
    {"WindowSizeTooNarrow", {"--window-size", "50x1280"}, "--window-size 50x1280: expected WIDTHxHEIGHT"},
    {"WindowSizeThreeSides", {"--window-size", "720x1280x3"}, "--window-size 720x1280x3: expected WIDTHxHEIGHT"},
    {"EmptyWindowSize", {"--window-size", ""}, "--window-size: an empty value names no size"},
    {"EnemiesWithoutAScene", {"--enemies", "10"}, "--enemies 10: only the swarm scene takes it"},
    {"EnemiesWithAnotherScene", {"--scene", "roster", "--enemies", "10"}, "--enemies 10: only the swarm scene takes it"},
    {"EnemiesZero", {"--scene", "swarm", "--enemies", "0"}, "--enemies: 0 is not in 1 to 20000"},
    {"EnemiesNegative", {"--scene", "swarm", "--enemies", "-5"}, "--enemies: -5 is not in 1 to 20000"},
    {"EnemiesBeyondTheMost", {"--scene", "swarm", "--enemies", "20001"}, "--enemies: 20001 is not in 1 to 20000"},
    {"EnemiesNotANumber", {"--scene", "swarm", "--enemies", "many"}, "--enemies: many is not a number"},
    {"EnemiesFraction", {"--scene", "swarm", "--enemies", "2.5"}, "--enemies: 2.5 is not a whole number"},
};

// ValuesIn turns each row into a test of its own, so adding a row to the table is enough to have
// it run.
INSTANTIATE_TEST_SUITE_P(Options, BadFlagsTest, ::testing::ValuesIn(kBadFlags), test::CaseName());

}  // namespace
}  // namespace petri
