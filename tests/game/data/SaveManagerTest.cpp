/*
 * Checks when progress is loaded into LocalStorage and when it is written back, by attaching a
 * SaveManager to an object in a running World and then reading the save file. Creating the
 * component provides the record, and its first frame subscribes it to the state events; pausing,
 * resuming and destruction save as well. LocalStorage and StateController are shared by the whole
 * process, so the fixture resets both before and after each test.
 */
#include "game/data/SaveManager.h"

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/data/Storage.h"

namespace petri {
namespace {

class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        LocalStorage::ResetForTests();
        StateController::ResetForTests();
    }
    // This body runs before the members are destroyed, so the record and the state listeners are
    // already reset when the world is torn down.
    ~SaveManagerTest() override {
        LocalStorage::ResetForTests();
        StateController::ResetForTests();
    }

    // The LevelNum in the file, or -1 without a file.
    int StoredLevel() {
        // Load answers a missing file with a fresh record of level 0, so existence is tested
        // first. Otherwise "nothing saved" could not be told from a saved level 0.
        if (!std::filesystem::exists(Storage::DefaultSavePath())) return -1;
        return Storage::Load<GameData>(SaveFormat::JSON)->LevelNum;
    }

    test::ScratchFolder folder;  // outlives the world, whose teardown saves
    World world;
};

TEST_F(SaveManagerTest, CreationLoadsTheStoredRecord) {
    GameData stored;
    stored.LevelNum = 3;
    Storage::Save(stored);
    // No frame is run before the checks, so the record must be there as soon as the component has
    // been added.
    GameObject::Create("save point").AddComponent<SaveManager>();
    ASSERT_NE(LocalStorage::GameData(), nullptr);
    EXPECT_EQ(LocalStorage::GameData()->LevelNum, 3);
}

TEST_F(SaveManagerTest, AFirstStartGetsAFreshRecordAndWritesNoFileYet) {
    GameObject::Create("save point").AddComponent<SaveManager>();
    ASSERT_NE(LocalStorage::GameData(), nullptr);
    EXPECT_EQ(LocalStorage::GameData()->LevelNum, 0);
    EXPECT_FALSE(std::filesystem::exists(Storage::DefaultSavePath()));
}

TEST_F(SaveManagerTest, ALiveRecordIsNotReloaded) {
    GameData stored;
    stored.LevelNum = 3;
    Storage::Save(stored);
    auto live = std::make_shared<GameData>();
    live->LevelNum = 8;
    LocalStorage::SetGameData(live);
    GameObject::Create("save point").AddComponent<SaveManager>();
    // Comparing the pointers shows that the same object stays in use, not a copy; the file's level
    // 3 must not replace the live 8.
    EXPECT_EQ(LocalStorage::GameData(), live);
    EXPECT_EQ(LocalStorage::GameData()->LevelNum, 8);
}

TEST_F(SaveManagerTest, TheFourStateEventsSaveFromTheFirstFrameOn) {
    GameObject::Create("save point").AddComponent<SaveManager>();
    auto& states = StateController::Instance();
    states.SetState(GameState::Win);
    EXPECT_EQ(StoredLevel(), -1) << "not subscribed before its first frame";
    world.Frame(0.02);
    int level = 10;
    for (GameState state : {GameState::Lose, GameState::Win, GameState::StartWave, GameState::WaveCompleted}) {
        // Each state gets its own level, 11 to 14, so a state that failed to save would leave the
        // previous number in the file.
        LocalStorage::GameData()->LevelNum = ++level;
        states.SetState(state);
        EXPECT_EQ(StoredLevel(), level) << EnumName(state);
    }
    // None of these states may save: the file must stay at 14 while the live record holds 99.
    for (GameState state :
         {GameState::Game, GameState::WaveChange, GameState::Revive, GameState::Unlock, GameState::LevelEnd}) {
        LocalStorage::GameData()->LevelNum = 99;
        states.SetState(state);
        EXPECT_EQ(StoredLevel(), level) << EnumName(state);
    }
}

TEST_F(SaveManagerTest, ASaveSeesWhatEarlierListenersOfTheSameStateChanged) {
    auto& states = StateController::Instance();
    // Added before the SaveManager subscribes, so it runs first and raises 4 to 5. If the save ran
    // first, the file would hold 4.
    states.onWin.Add([] { LocalStorage::GameData()->LevelNum += 1; });
    GameObject::Create("save point").AddComponent<SaveManager>();
    world.Frame(0.02);
    LocalStorage::GameData()->LevelNum = 4;
    states.SetState(GameState::Win);
    EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(SaveManagerTest, PausingAndResumingEachSave) {
    GameObject::Create("save point").AddComponent<SaveManager>();
    LocalStorage::GameData()->LevelNum = 1;
    // No frame has run yet, so unlike the state events the pause event is handled from creation
    // on.
    world.applicationPause.Invoke(true);
    EXPECT_EQ(StoredLevel(), 1);
    LocalStorage::GameData()->LevelNum = 2;
    world.applicationPause.Invoke(false);
    EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(SaveManagerTest, DestructionSavesAndUnsubscribes) {
    auto& point = GameObject::Create("save point");
    point.AddComponent<SaveManager>();
    world.Frame(0.02);
    auto& states = StateController::Instance();
    EXPECT_EQ(states.onWin.Count(), 1u);
    LocalStorage::GameData()->LevelNum = 6;
    world.Destroy(point);
    world.Frame(0.02);
    EXPECT_EQ(StoredLevel(), 6);
    for (const Event<>* event : {&states.onLose, &states.onWin, &states.onStartWave, &states.onWaveComplete})
        EXPECT_TRUE(event->Empty());
    EXPECT_TRUE(world.applicationPause.Empty());
    // A listener left behind would write this 7 over the 6 when Win is set.
    LocalStorage::GameData()->LevelNum = 7;
    states.SetState(GameState::Win);
    EXPECT_EQ(StoredLevel(), 6);
}

}  // namespace
}  // namespace petri
