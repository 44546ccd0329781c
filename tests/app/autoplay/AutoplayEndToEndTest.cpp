/*
 * Plays the built game as a separate process and compares what it leaves behind: result lines on
 * stdout, the progress file, the analytics events and the log. The first test wants the three
 * records of two played levels to agree with one another, without fixing whether they are won. The
 * second runs a scene with no level to finish and expects the game to give up by itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "tests/support/GameProcess.h"

namespace petri {
namespace {

namespace fs = std::filesystem;

// The built game, autoplaying with its stderr (the log) in a file beside the data.
test::GameRun Autoplay(const fs::path& dataDir, const std::string& arguments) {
    // The log goes beside the data folder, so the game finds no foreign file in its own folder.
    return test::Autoplay(dataDir, arguments, dataDir.parent_path() / "log.txt");
}

std::vector<Json> JsonLines(const fs::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    // Each line has to be a complete JSON value; a blank or half-written one makes parse throw and
    // fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class AutoplayEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("petri-autoplay-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // A failed test leaves its folder behind, so that the log named in the failure message can
        // still be read.
        if (!HasFailure()) fs::remove_all(root);
    }

    fs::path root;
};

TEST_F(AutoplayEndToEndTest, TwoLevelsFromAFreshStartPrintTwoLinesAndKeepTheProgress) {
    const fs::path data = root / "data";
    const test::GameRun run = Autoplay(data, "--levels 2 --seed 1");
    ASSERT_EQ(run.status, 0) << "see " << (root / "log.txt");
    ASSERT_EQ(run.lines.size(), 2u);

    std::vector<Json> results;
    int wins = 0;
    for (const std::string& text : run.lines) {
        const Json line = Json::parse(text);
        std::vector<std::string> keys;
        for (const auto& [key, value] : line.items()) keys.push_back(key);
        // Comparing vectors checks the order of the keys too, so a field that is moved, added or
        // renamed in the output fails here.
        EXPECT_EQ(keys, (std::vector<std::string>{"level", "result", "waves", "time", "coins", "wagons", "upgrades", "damage", "health"})) << text;
        EXPECT_TRUE(line["result"] == "win" || line["result"] == "lose") << text;
        EXPECT_GE(line["waves"].get<int>(), 0);
        EXPECT_GT(line["time"].get<double>(), 0);
        EXPECT_GE(line["coins"].get<int>(), 0);
        EXPECT_TRUE(line["wagons"].is_array());
        wins += line["result"] == "win";
        results.push_back(line);
    }
    // A fresh record starts with the tutorial, the first level; a win moves on to the next.
    EXPECT_EQ(results[0]["level"], 1);
    // A win on level 1 makes the second line level 2; after a loss, level 1 is played again.
    EXPECT_EQ(results[1]["level"], 1 + (results[0]["result"] == "win" ? 1 : 0));

    std::ifstream progress(data / "data.gd");
    ASSERT_TRUE(progress) << "no progress file";
    // LevelNum starts at 0 and grows by one per win, so two wins leave 2 and two losses leave 0.
    EXPECT_EQ(Json::parse(progress)["LevelNum"], wins);

    std::vector<std::string> outcomes;
    for (const Json& event : JsonLines(data / "analytics.jsonl"))
        if (event["name"] == "level_finish") outcomes.push_back(event["parameters"]["result"]);
    // The finish events must match the printed results in number and order.
    EXPECT_EQ(outcomes, (std::vector<std::string>{results[0]["result"], results[1]["result"]}));
}

TEST_F(AutoplayEndToEndTest, AStuckRunEndsWithAReasonAndStatusOne) {
    // The train sandbox has no level to finish.
    const test::GameRun run = Autoplay(root / "data", "--scene train-sandbox --frame-time 0.25");
    EXPECT_EQ(run.status, 1);
    // Giving up must not print a result line, which a reader of stdout would take for a finished
    // level.
    EXPECT_TRUE(run.lines.empty());
    const std::string text = test::ReadText(root / "log.txt");
    EXPECT_NE(text.find("autoplay made no progress"), std::string::npos) << text.substr(0, 2000);
}

}  // namespace
}  // namespace petri
