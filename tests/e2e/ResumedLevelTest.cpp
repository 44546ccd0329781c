#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Json.h"
#include "tests/support/GameProcess.h"

namespace petri {
namespace {

namespace fs = std::filesystem;

// The first level after the tutorial (three waves) stored at its last wave with the wave's wagon already chosen: the
// level resumes straight into the fight and ends without ever opening the shop.
const char* const kAtTheLastWave = R"({
  "IsTutorialStarted": true,
  "LevelNum": 1,
  "CurrentLocomotive": 0,
  "CurrentWave": 2,
  "WavesCount": 0,
  "WagonTypes": [1],
  "WagonLevels": [1],
  "LevelCount": 1,
  "MainMenuReturns": 0,
  "IsWagonChosen": true,
  "_money": 0
})";

class ResumedLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(data);
        std::ofstream(data / "data.gd") << kAtTheLastWave;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(root);
    }

    const fs::path root = fs::temp_directory_path() / ("petri-resumed-" + std::to_string(::getpid()));
    const fs::path data = root / "data";
};

// The next level (the retry or the level after) collects coins long after the resumed level's
// never-shown shop is gone. Long frames keep the run short; the fixed step is the same.
TEST_F(ResumedLevelTest, ALevelResumedAtItsLastWavePlaysOnThroughTheNextLevel) {
    const fs::path log = root / "log.txt";
    const test::GameRun run = test::Autoplay(data, "--levels 2 --seed 1 --frame-time 0.1", log);
    const std::string text = test::ReadText(log);
    ASSERT_EQ(run.status, 0) << text.substr(0, 4000);
    EXPECT_EQ(text.find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(text.find("runtime error"), std::string::npos);
    ASSERT_EQ(run.lines.size(), 2u);

    const Json resumed = Json::parse(run.lines[0]);
    const Json next = Json::parse(run.lines[1]);
    EXPECT_EQ(resumed["level"], 2);
    EXPECT_LE(resumed["waves"].get<int>(), 1) << run.lines[0];
    const bool resumedWon = resumed["result"] == "win";
    EXPECT_EQ(next["level"], 2 + resumedWon) << run.lines[1];
    EXPECT_GT(next["coins"].get<int>(), 0) << run.lines[1];
    const int wins = resumedWon + (next["result"] == "win");

    std::ifstream progress(data / "data.gd");
    ASSERT_TRUE(progress);
    EXPECT_EQ(Json::parse(progress)["LevelNum"], 1 + wins);
}

}  // namespace
}  // namespace petri
