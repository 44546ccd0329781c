/*
 * Starts the shipped menu scene with a stored record and checks where it leads: a returning player
 * sees the carousel and can tap into the level, while a new player is sent to the tutorial.
 * StartMenu does the whole setup and runs a few frames, so a test begins with the menu settled or
 * already left. Assertions then read the active scene's index, named objects under the scene's
 * roots and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/level/injection/GameInitializer.h"
#include "game/menu/LocomotiveVisualizer.h"
#include "game/menu/SelectLocomotivePopup.h"
#include "game/menu/UpgradeCard.h"
#include "engine/ui/Image.h"
#include "tests/game/modules/FieldGetter.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

constexpr int kMenuScene = 0;
constexpr int kLevelScene = 1;
constexpr int kTutorialScene = 2;
constexpr double kFrame = 1.0 / 60;

// The shipped menu scene, started with a stored record; the level and the tutorial are stand-ins
// so a test sees which one the menu asks for without building it.
class MenuSceneTest : public ::testing::Test {
protected:
    void StartMenu(int levelNum) {
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
        ASSERT_TRUE(world.HasScene(kMenuScene));
        // Registered after the embedded content is loaded, so that indices 1 and 2 lead to these
        // empty scenes.
        world.RegisterScene(kLevelScene, "level", [] {});
        world.RegisterScene(kTutorialScene, "tutorial", [] {});

        LocalStorage::ResetForTests();
        auto record = std::make_shared<GameData>();
        record->LevelNum = levelNum;
        LocalStorage::SetGameData(record);

        world.LoadScene(kMenuScene);
        // Gives the menu time to create its services and, for a record at level 0, to move on to
        // the tutorial before the test looks.
        world.RunFrames(5, kFrame);
    }
    void TearDown() override { LocalStorage::ResetForTests(); }

    // Gives null when the carousel, the named child or its component is absent, so callers check
    // the result before using it.
    const LocomotiveVisualizer* Model(const std::string& name) const {
        Transform* carousel = FindRoot("Carousel");
        Transform* model = carousel ? carousel->Find(name) : nullptr;
        return model ? model->gameObject().GetComponent<LocomotiveVisualizer>() : nullptr;
    }
    std::string CanvasText(const std::string& path) const {
        // A missing label reads as an empty string, but the Canvas root itself must exist, as it
        // is dereferenced at once.
        Transform* label = FindRoot("Canvas")->Find("AboveBanner/" + path);
        return label ? label->gameObject().GetComponent<Text>()->text() : std::string();
    }
    Transform* FindRoot(const std::string& name) const {
        for (GameObject* root : world.ActiveScene().RootObjects())
            if (root->Name() == name) return &root->transform();
        return nullptr;
    }

    // Declared before the world and so destroyed after it, which keeps the folder in place while
    // the world shuts down.
    test::TemporaryDataFolder folder;
    World world;
    LogCapture log;
};

TEST_F(MenuSceneTest, AReturningPlayerSeesTheFirstLocomotiveAndATapStartsTheLevel) {
    StartMenu(1);
    ASSERT_EQ(world.ActiveScene().Index(), kMenuScene);

    const auto* popup = world.FindObjectOfType<SelectLocomotivePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentLocomotive(), 0);
    // Level 2 has not unlocked Flash or Gatling yet.
    const struct {
        const char* name;
        bool selected;
        bool locked;
    } carousel[] = {{"Ram", true, false}, {"Flash", false, true}, {"Gatling", false, true}};
    for (const auto& expected : carousel) {
        const LocomotiveVisualizer* model = Model(expected.name);
        ASSERT_NE(model, nullptr) << expected.name;
        EXPECT_EQ(model->IsActive(), expected.selected) << expected.name;
        EXPECT_EQ(model->IsDisabled(), expected.locked) << expected.name;
    }
    EXPECT_EQ(CanvasText("Name"), "RAM");
    // The record counts from zero and the label from one: a stored 1 is shown as level 2.
    EXPECT_EQ(CanvasText("LevelNum"), "LEVEL 2");
    EXPECT_NE(GameInitializer::Instance(), nullptr);
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

    // A tap in the middle of the screen, over the carousel.
    const Vec2 middle{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
    // Press and release need separate frames to register as a tap; the two frames after the
    // release leave time for the scene change.
    Input::InjectPointerDown(middle);
    world.Frame(kFrame);
    Input::InjectPointerUp(middle);
    world.RunFrames(2, kFrame);
    EXPECT_EQ(world.ActiveScene().Index(), kLevelScene);
    EXPECT_NE(GameInitializer::Instance(), nullptr) << "the persistent services survive the load";
}

TEST_F(MenuSceneTest, EveryCardsFreeOfferShowsTheVideoIcon) {
    StartMenu(1);
    // Inactive cards are included, since the selected locomotive need not use all five.
    const auto cards = world.FindObjectsOfType<UpgradeCard>(true);
    ASSERT_EQ(cards.size(), 5u) << "one card per upgrade kind";
    for (UpgradeCard* card : cards) {
        const auto overlay = test::GetField<Ref<GameObject>>(*card, "_adOverlay");
        ASSERT_TRUE(overlay) << EnumName(card->Type());
        int videos = 0;
        // An image may have no sprite, so that is tested before its name is read.
        for (const Image* image : overlay->GetComponentsInChildren<Image>(true))
            if (image->sprite() && image->sprite()->Name() == "video") ++videos;
        EXPECT_EQ(videos, 1) << EnumName(card->Type()) << "'s offer shows no video icon";
    }
}

TEST_F(MenuSceneTest, ANewPlayerIsSentToTheTutorial) {
    StartMenu(0);
    EXPECT_EQ(world.ActiveScene().Index(), kTutorialScene);
    ASSERT_NE(GameInitializer::Instance(), nullptr);
    // Being passed straight on to the tutorial must not be counted as a return to the menu.
    EXPECT_EQ(LocalStorage::GameData()->MainMenuReturns, 0);
}

}  // namespace
}  // namespace petri
