/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its stderr
 * text and the PNG it writes. One helper turns an environment prefix and arguments into a shell
 * command and returns the code and the errors; another reads a picture's dimensions straight from
 * the file's bytes, so no image decoder is involved.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "OffscreenGl.h"

namespace petri::test {
namespace {

struct GameRun {
    int exitCode;
    std::string errors;
};

// Runs the game with the given environment prefix and arguments; stderr is kept.
GameRun RunGame(const std::string& environment, const std::string& arguments) {
    // The process id keeps test processes that run side by side from sharing one error file.
    const auto errorFile = std::filesystem::temp_directory_path() / ("petri-errors-" + std::to_string(::getpid()) + ".txt");
    const std::string command = environment + " '" PETRI_EXE "' " + arguments + " > /dev/null 2> '" + errorFile.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errorFile);
    std::string errors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(errorFile);
    // WEXITSTATUS has meaning only after a normal exit; -1 marks the other endings and can't equal
    // a real code, which lies in 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

// Width and height from a PNG's header chunk.
std::array<std::uint32_t, 2> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Zero-filled, so a missing or short file gives a size of 0 rather than leftover memory.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto big = [&](std::size_t at) {
        // PNG stores the high byte first: 00 00 02 D0 gives 2 * 256 + 208 = 720.
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    return {big(16), big(20)};
}

TEST(ScreenshotTest, SandboxPictureIsAPngOfTheWindowSize) {
    if (!OffscreenWindow()) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
    const auto picture = std::filesystem::temp_directory_path() / ("petri-sandbox-" + std::to_string(::getpid()) + ".png");
    const GameRun run = RunGame("", "--scene sandbox --frames 12 --screenshot '" + picture.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 10000u);
    EXPECT_EQ(PngSize(picture), (std::array<std::uint32_t, 2>{720, 1280}));
    std::filesystem::remove(picture);
}

TEST(ScreenshotTest, WithoutADisplayTheWindowedGameSaysSoInOneLine) {
    // The variables are removed for the child alone; this process keeps its own.
    const GameRun run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("--headless"), std::string::npos);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST(ScreenshotTest, ScreenshotNeedsFramesAndAWindow) {
    EXPECT_EQ(RunGame("", "--screenshot out.png").exitCode, 2);
    EXPECT_EQ(RunGame("", "--headless --frames 2 --screenshot out.png").exitCode, 2);
    EXPECT_EQ(RunGame("", "--headless --frames 2 --scene nowhere").exitCode, 2);
}

}  // namespace
}  // namespace petri::test
