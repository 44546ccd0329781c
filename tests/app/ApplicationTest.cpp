/*
 * Runs the whole Application headless for a few frames and judges it by its exit status and by
 * what it printed or logged. One test feeds it content with a broken level reference and expects a
 * refusal before the world runs; the other plays the shipped content and expects no trace of
 * audio. Each test names its own data folder under the temporary directory, so they do not share
 * saved state.
 */
#include "app/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Embedded.h"

namespace petri {
namespace {

// The shipped content with the level list naming a template that does not exist.
std::vector<ContentFile> ContentWithAMissingLevel() {
    std::vector<ContentFile> files;
    for (const std::string& path : embedded::List("content")) {
        std::string text(*embedded::Find("content", path));
        if (path == "data/levels.json") {
            // The quotes belong to the searched text, so a longer name that merely contains
            // Level_01 is not matched.
            const std::string shipped = R"("Level_01")";
            const auto at = text.find(shipped);
            EXPECT_NE(at, std::string::npos);
            // Replaces the first occurrence alone; the error expected by the test points at that
            // one entry, levels/1.
            if (at != std::string::npos) text.replace(at, shipped.size(), R"("Level_99")");
        }
        files.push_back({path, std::move(text)});
    }
    return files;
}

TEST(ApplicationTest, BrokenContentStopsTheStartWithStatusOneAndEveryError) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.frames = 1;
    options.dataDir = ::testing::TempDir() + "application-broken-content";
    Application application(options, ContentWithAMissingLevel());

    ::testing::internal::CaptureStderr();
    // Run sits between the start and end of the capture, so the text checked below is what reached
    // stderr during the run.
    const int status = application.Run();
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(printed.find("petri-express: the game's content is broken; nothing was started."), std::string::npos) << printed;
    EXPECT_NE(printed.find(R"(data/levels.json: /0/fields/levels/1: no template named "Level_99")"), std::string::npos) << printed;
    // The start message must be absent, which shows that the content was checked before the world
    // ran.
    EXPECT_EQ(printed.find("Running the world headless"), std::string::npos) << printed;
}

// The shipped game, whose application-wide object carries the sound layer, played headless.
TEST(ApplicationTest, AHeadlessRunOpensNoAudioDeviceAndSaysNothingOfSound) {
    Options options;
    options.headless = true;
    options.frames = 30;
    options.dataDir = ::testing::TempDir() + "application-headless-sound";
    Application application(options);
    LogCapture log;
    EXPECT_EQ(application.Run(), 0);
    // SDL_WasInit returns the requested subsystems that are initialised, so 0 means audio is not
    // up after the run.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("audio"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("sound"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace petri
