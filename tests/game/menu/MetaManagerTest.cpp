/*
 * Checks where the menu sends a player on start and how its state manager raises events. Loading
 * scene 0 runs a builder that makes a new MetaManager, while scene 2 is registered empty, so a
 * test only stores a level number, loads the menu and reads the active scene, the record and the
 * menu pointer. The last test drives a MetaStateManager alone, without a world.
 */
#include "game/menu/MetaManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/data/LocalStorage.h"
#include "game/level/injection/GameInitializer.h"
#include "game/train/FieldSetter.h"

namespace petri {
namespace {

using test::SetField;

constexpr int kMenuScene = 0;
constexpr int kTutorialScene = 2;

// Scene 0 holds a menu controller whose application-wide object is a bare initializer.
class MetaManagerTest : public ::testing::Test {
protected:
    MetaManagerTest() {
        // The record lives in static storage, so it is cleared here and again in the destructor to
        // keep one test's progress out of the next.
        LocalStorage::ResetForTests();
        _initializerSlot.name = "GameInitializer";
        _initializerSlot.root = &GameObject::CreateIn("GameInitializer", nullptr, std::make_unique<Transform>(), &world.Templates());
        _initializerSlot.root->AddComponent<GameInitializer>();
        world.RegisterScene(kMenuScene, "menu", [this] { BuildMenu(); });
        world.RegisterScene(kTutorialScene, "tutorial", [] {});
    }
    ~MetaManagerTest() override { LocalStorage::ResetForTests(); }

    void StartWith(int levelNum) {
        // The record has to be stored before the scene loads, because the manager built by the
        // load decides from it. The two frames give a redirect to the tutorial time to take
        // effect.
        auto record = std::make_shared<GameData>();
        record->LevelNum = levelNum;
        LocalStorage::SetGameData(record);
        world.LoadScene(kMenuScene);
        world.RunFrames(2);
    }

    GameData& Record() const { return *LocalStorage::GameData(); }

    void BuildMenu() {
        loading = &GameObject::Create("Loading");
        loading->SetActive(false);
        MetaManager& manager = GameObject::Create("Meta").AddComponent<MetaManager>();
        SetField(manager, "_gameInitializer", Template(&_initializerSlot));
        SetField(manager, "_loadingScreen", Ref<GameObject>(loading));
        menu = &manager;
    }

    World world;
    // Both pointers are set again by each menu load, so after a second visit they refer to the
    // newer objects.
    GameObject* loading = nullptr;
    MetaManager* menu = nullptr;

private:
    TemplateSlot _initializerSlot;
};

TEST_F(MetaManagerTest, ANewPlayerIsSentToTheTutorialWithNoReturnsCounted) {
    StartWith(0);
    EXPECT_EQ(world.ActiveScene().Index(), kTutorialScene);
    EXPECT_EQ(Record().MainMenuReturns, 0);
    EXPECT_NE(GameInitializer::Instance(), nullptr);
}

TEST_F(MetaManagerTest, AReturningPlayerStaysInTheMenuInUpgradeState) {
    StartWith(3);
    EXPECT_EQ(world.ActiveScene().Index(), kMenuScene);
    EXPECT_FALSE(loading->ActiveSelf());
    ASSERT_NE(menu->StateManager(), nullptr);
    EXPECT_EQ(menu->StateManager()->CurrentState(), MetaGameState::Upgrade);
}

TEST_F(MetaManagerTest, ASecondVisitCountsAReturnAndKeepsOneInitializer) {
    StartWith(3);
    // The first load leaves the count at 0 and only this one raises it to 1. It also meets the
    // initializer left by the first visit and must not add another.
    world.LoadScene(kMenuScene);
    world.RunFrames(2);
    EXPECT_EQ(Record().MainMenuReturns, 1);
    EXPECT_EQ(world.FindObjectsOfType<GameInitializer>().size(), 1u);
}

TEST(MetaStateManagerTest, TheEventOfTheStateCurrentAfterTheListenersIsRaised) {
    MetaStateManager states;
    int upgrades = 0;
    int unlocks = 0;
    std::vector<MetaGameState> changes;
    states.onUpgrade.Add([&upgrades] { ++upgrades; });
    states.onUnlock.Add([&unlocks] { ++unlocks; });
    states.OnGameStateChanged.Add([&](MetaGameState state) {
        changes.push_back(state);
        if (state == MetaGameState::Unlock) states.SetState(MetaGameState::Upgrade);
    });
    // Trace: the listener records Unlock and sets Upgrade, the inner call records Upgrade and
    // raises onUpgrade, then the outer call resumes, finds Upgrade current and raises onUpgrade
    // again.
    states.SetState(MetaGameState::Unlock);
    EXPECT_EQ(changes, (std::vector<MetaGameState>{MetaGameState::Unlock, MetaGameState::Upgrade}));
    EXPECT_EQ(upgrades, 2);  // the inner change's and the outer one's, which reads the state again
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(states.CurrentState(), MetaGameState::Upgrade);
}

}  // namespace
}  // namespace petri
