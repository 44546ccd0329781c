#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace petri {
namespace {

TEST(OptionsTest, AutoplayFlagsAreRead) {
    const ParseResult result = ParseOptions({"--headless", "--autoplay", "--levels", "3", "--seed", "7", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_TRUE(result.options->headless);
    EXPECT_TRUE(result.options->autoplay);
    EXPECT_EQ(result.options->levels, 3);
    EXPECT_EQ(result.options->seed, 7u);
    EXPECT_EQ(result.options->dataDir, "/tmp/x");
}

TEST(OptionsTest, WindowSizeIsReadAsWidthByHeight) {
    const ParseResult result = ParseOptions({"--window-size", "1280x720"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_EQ(result.options->windowWidth, 1280);
    EXPECT_EQ(result.options->windowHeight, 720);
}

TEST(OptionsTest, BadFlagsExitWithTwoAndNameTheFlag) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--levels", "abc"}, "--levels"},
        {{"--levels", "0"}, "--levels"},
        {{"--frames", "-5"}, "--frames"},
        {{"--seed", "x"}, "--seed"},
        {{"--frame-time", "3"}, "--frame-time"},
        {{"--bogus"}, "--bogus"},
        {{"--screenshot", "a.png"}, "--frames"},
        {{"--window-size", "720"}, "--window-size"},
        {{"--window-size", "720x"}, "--window-size"},
        {{"--window-size", "50x1280"}, "--window-size"},
        {{"--window-size", "720x1280x3"}, "--window-size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const ParseResult result = ParseOptions(c.args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.message.find(c.named), std::string::npos) << result.message;
    }
}

}  // namespace
}  // namespace petri
