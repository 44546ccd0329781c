/*
 * Checks that leaving a scene removes the subscriptions its components made on objects that
 * outlive it. Each case prepares a progress record, counts the subscribers, loads and runs one
 * scene, switches to an empty one and counts again. Both counts must match, and the events are
 * then raised to reach any callback left over.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <ostream>
#include <string>

#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "tests/game/level/ShippedSceneTest.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

constexpr int kMenuScene = 0;
constexpr int kLevelScene = 1;
constexpr int kTutorialScene = 2;
constexpr int kEmptyScene = 3;

// One test case: the scene to enter and the function that shapes the record beforehand. A plain
// function pointer suffices because the preparations capture nothing.
struct Visit {
    const char* name;
    int scene;
    void (*prepare)(GameData&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Visit& v, std::ostream* out) { *out << v.name; }

void Fresh(GameData&) {}

void ReturningPlayer(GameData& record) { record.LevelNum = 1; }

// A stored train whose wagon for the current wave was taken: the shop is never shown.
void WagonChosen(GameData& record) {
    record.IsTutorialStarted = true;
    record.CurrentWave = 1;
    record.WagonTypes = {WagonType::Turret};
    record.WagonLevels = {1};
    record.IsWagonChosen = true;
}

// Builds on WagonChosen and then overrides the wave, so the order of the two steps matters.
void AtTheLastWave(GameData& record) {
    WagonChosen(record);
    record.LevelNum = 1;
    record.CurrentWave = 3;
}

const Visit kVisits[] = {
    {"FreshLevel", kLevelScene, Fresh},
    {"LevelResumedWithItsWagonChosen", kLevelScene, WagonChosen},
    {"LevelResumedAtItsLastWave", kLevelScene, AtTheLastWave},
    {"FreshTutorial", kTutorialScene, Fresh},
    {"TutorialResumedWithItsWagonChosen", kTutorialScene, WagonChosen},
    {"Menu", kMenuScene, ReturningPlayer},
};

// The progress record and the state holder outlive every scene: whatever a scene's components
// subscribed to them must be gone with the scene, whether or not those components ever woke.
class SceneTeardownTest : public test::ShippedSceneTest, public ::testing::WithParamInterface<Visit> {
protected:
    // Keyed by event name, so a failed comparison shows which event kept a subscriber. An event
    // added to the controller is checked only once it is listed here.
    std::map<std::string, std::size_t> PersistentSubscribers() const {
        const StateController& s = StateController::Instance();
        return {
            {"OnCoinChanged", Record().OnCoinChanged.Count()},
            {"OnGameStateChanged", s.OnGameStateChanged.Count()},
            {"onLevelUp", s.onLevelUp.Count()},
            {"onStart", s.onStart.Count()},
            {"onWaveChange", s.onWaveChange.Count()},
            {"onStartWave", s.onStartWave.Count()},
            {"onGame", s.onGame.Count()},
            {"onRevive", s.onRevive.Count()},
            {"onUnlock", s.onUnlock.Count()},
            {"onWin", s.onWin.Count()},
            {"onLose", s.onLose.Count()},
            {"onWaveComplete", s.onWaveComplete.Count()},
            {"onLevelEnd", s.onLevelEnd.Count()},
        };
    }
};

TEST_P(SceneTeardownTest, LeavingTheSceneLeavesNoSubscriberBehind) {
    StandIn(kEmptyScene);
    auto record = std::make_shared<GameData>();
    GetParam().prepare(*record);
    // The record must be stored before the first count, since the count reads the coin event from
    // it, and the same record has to stay in place for the second count.
    LocalStorage::SetGameData(record);
    const auto before = PersistentSubscribers();

    world.LoadScene(GetParam().scene);
    world.RunFor(1);
    // Confirms that the scene did not leave for another one during its second of running, which
    // would make the case test the wrong teardown.
    ASSERT_EQ(world.ActiveScene().Index(), GetParam().scene);
    world.LoadScene(kEmptyScene);
    world.Frame(kFrame);

    EXPECT_EQ(PersistentSubscribers(), before);
    // A callback left behind would run into its freed component here.
    Record().SetMoney(Record().Money() + 1);
    // Raises the state events as the money change above raises the coin event.
    StateController::Instance().SetState(GameState::StartWave);
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, SceneTeardownTest, ::testing::ValuesIn(kVisits),
                         test::CaseName());

}  // namespace
}  // namespace petri
