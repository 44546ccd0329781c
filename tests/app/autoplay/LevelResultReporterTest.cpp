/*
 * Walks the shared StateController through level flows and checks the JSON line that
 * LevelResultReporter hands to its callback. Begin starts following a level with its train; from
 * then on completed waves, time and damage count, until Win or Lose produces the line and ends the
 * following. The fixture runs ten frames of 0.1 seconds after each state, so a state lasts one
 * second, and a real wagon chain supplies the train.
 */
#include "app/autoplay/LevelResultReporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/EnumNames.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/train/Locomotive.h"
#include "tests/game/train/ChainRig.h"

namespace petri {
namespace {

using enum GameState;

class LevelResultReporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Buy(WagonType::Turret, 1);
        rig.Buy(WagonType::Shotgun, 1);
        // As in a level: showing the outcome popup ends the level inside the outcome's event.
        for (Event<>* outcome : {&states.onWin, &states.onLose})
            outcome->Add([this] { states.SetState(LevelEnd); });
    }
    void Play(std::initializer_list<GameState> flow) {
        for (GameState state : flow) {
            states.SetState(state);
            world.RunFrames(10, 0.1);
        }
    }
    std::string Wagons() const {
        Json kinds = Json::array();
        // The names are read from the live chain in its order, so the expected line follows the
        // train that the rig built.
        for (const auto& [type, level] : rig.Chain()) kinds.push_back(std::string(EnumName(type)));
        return kinds.dump();
    }

    World world;
    test::ChainRig rig;
    StateController& states = StateController::Instance();
    std::vector<std::string> lines;
    // Declared after the lines because its callback writes to them, and members are destroyed in
    // reverse order.
    LevelResultReporter reporter{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(LevelResultReporterTest, AWonLevelGivesOneLineWithItsWavesTimeCoinsWagonsAndDamage) {
    ASSERT_EQ(rig.Chain().size(), 2u);
    Locomotive& locomotive = *rig.Train().GetLocomotive();
    locomotive.TakeDamage(30);  // before the level: not counted
    Play({WaveCompleted, LevelEnd});  // left over from the scene before
    reporter.Begin(3, &rig.Train());
    world.RunFrames(3, 0.1);
    Play({StartWave, Game});
    locomotive.TakeDamage(12.4f);
    locomotive.TakeDamage(8);
    Play({WaveCompleted, WaveChange, StartWave, Game, WaveCompleted, WaveChange, Unlock});
    // Set just before the win, so the line must take the coins as they stand at the outcome, not
    // at Begin.
    LocalStorage::SetLocalMoney(57);
    Play({Win});

    ASSERT_EQ(lines.size(), 1u);
    // Health reflects all damage, 30 + 12.4 + 8 = 50.4 off the maximum, while the damage field
    // counts only what came after Begin: 20.4, printed as 20.
    const std::string health = std::to_string(std::lround(locomotive.MaxHealth() - 50.4f));
    // Nine states of one second each and the three frames before them; the win ends it at once.
    EXPECT_EQ(lines[0], R"({"level":3,"result":"win","waves":2,"time":9.3,"coins":57,"wagons":)" + Wagons() +
                            R"(,"upgrades":0,"damage":20,"health":)" + health + "}");
    EXPECT_FALSE(reporter.Following());
    // A second outcome without a new Begin must add no line.
    Play({StartWave, Game, WaveCompleted, Lose});
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LevelResultReporterTest, OnlyAnOutcomeFinishesALevel) {
    const struct {
        std::initializer_list<GameState> flow;
        const char* result;  // none: no line
        int waves;
    } cases[] = {
        {{StartWave, Game, Revive, Game, WaveCompleted, WaveChange, StartWave, Game, Lose}, "lose", 1},
        {{StartWave, Game, Revive, Lose}, "lose", 0},
        {{StartWave, Game, WaveCompleted, LevelEnd}, nullptr, 1},
    };
    // One reporter serves all the cases, with Begin starting the wave count afresh. Revive does
    // not end a level, so the first flow goes on to one completed wave before it is lost. LevelEnd
    // without Win or Lose gives no line and leaves the reporter following.
    for (const auto& c : cases) {
        lines.clear();
        reporter.Begin(1, &rig.Train());
        Play(c.flow);
        if (!c.result) {
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(reporter.Following());
            EXPECT_EQ(reporter.WavesCompleted(), c.waves);
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        const Json line = Json::parse(lines[0]);
        EXPECT_EQ(line["result"], c.result);
        EXPECT_EQ(line["waves"], c.waves);
        EXPECT_EQ(line["level"], 1);
    }
}

}  // namespace
}  // namespace petri
