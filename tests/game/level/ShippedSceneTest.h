#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/assets/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/ads/AdDisplayer.h"
#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/level/SceneController.h"
#include "tests/game/ads/AdsTestSupport.h"
#include "tests/game/train/FieldSetter.h"

namespace petri::test {

// A shipped level scene over the shipped content, in a fresh data folder, started from a record
// the test prepares. The scenes it may leave for are stand-ins, so a test sees which one is asked for.
class ShippedSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        LocalStorage::ResetForTests();
        StateController::ResetForTests();
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    void TearDown() override {
        LocalStorage::ResetForTests();
        StateController::ResetForTests();
    }

    void StandIn(int scene) { world.RegisterScene(scene, "stand-in", [] {}); }
    // A started advertisement facade over the scripted provider; it survives scene loads.
    void StartFacade() {
        auto& facade = GameObject::Create("Facade");
        world.DontDestroyOnLoad(facade);
        SetField(facade.AddComponent<AdDisplayer>(), "_currentAdProvider", static_cast<AdProvider*>(&provider));
        world.Frame(0.25);
    }
    void StartScene(int scene, const std::function<void(GameData&)>& prepare) {
        auto record = std::make_shared<GameData>();
        if (prepare) prepare(*record);
        LocalStorage::SetGameData(record);
        world.LoadScene(scene);
        world.Frame(kFrame);
        ASSERT_NE(SceneController::Instance(), nullptr);
    }

    GameData& Record() const { return *LocalStorage::GameData(); }
    GameState Current() const { return StateController::Instance().CurrentState(); }

    // The provider outlives the world, whose facade unsubscribes from it when destroyed.
    ScriptedProvider provider;
    World world;
    TemporaryDataFolder folder;
};

}  // namespace petri::test
