/*
 * Tests the waves panel's own logic on minimal inline templates, apart from the shipped artwork.
 * The fixture builds one panel and keeps pointers to its progress bar and marker row. Tests set
 * the current wave in the shared GameData before Init, which reads it, then feed in enemy counts
 * and kills. They check the row's pieces, the fill, the captions, and the state change that ends
 * the completed caption.
 */
#include "game/ui/WavesPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineKinds.h"
#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/Enemy.h"
#include "game/ui/LevelUiKinds.h"

namespace petri {
namespace {

// A fragment without outer braces, meant to be spliced in among the members of a larger JSON
// object.
const char* kRect = R"("transform": {"kind": "RectTransform", "fields": {"sizeDelta": [40, 40]}})";

// Check and Skull both start inactive, so one that a test finds active was switched on by the
// panel. The field names must match the component's own spelling, "_scullImage" included.
std::string Marker(const std::string& name) {
    return R"({"name": ")" + name + R"(", )" + kRect + R"(,
      "components": [{"kind": "ProgressIcons", "fields": {"_checkImage": "Check", "_scullImage": "Skull"}}],
      "children": [{"name": "Check", "active": false, "components": [{"kind": "Image"}]},
                   {"name": "Skull", "active": false, "components": [{"kind": "Image"}]}]})";
}

// The prefab fields name separate templates, while the other references are paths from this root.
// The fill starts at 0 and the handle inactive, so any progress a test sees comes from the panel's
// code.
const char* kPanel = R"({"name": "Waves", "transform": {"kind": "RectTransform"},
  "components": [
    {"kind": "WavesPanel", "fields": {"_waveCountText": "Caption", "_levelNumText": "Level", "_wavesProgress": "Bar"}}],
  "children": [
    {"name": "Caption", "active": false, "components": [{"kind": "Text"}]},
    {"name": "Level", "components": [{"kind": "Text"}]},
    {"name": "Bar", "components": [{"kind": "WavesProgress", "fields": {
      "_verticalPrefab": "Middle", "_horizontalPrefab": "Segment", "_leftBorderPrefab": "Left",
      "_rightBorderPrefab": "Right", "_progressBg": "Bar/Row", "_progressBgBig": "Bar/Back",
      "_progressFill": "Bar/Fill", "_progressHandle": "Bar/Fill/Handle"}}],
     "children": [
      {"name": "Back", "transform": {"kind": "RectTransform"}},
      {"name": "Row", "transform": {"kind": "RectTransform", "fields": {"sizeDelta": [600, 40]}},
       "components": [{"kind": "HorizontalLayoutGroup"}]},
      {"name": "Fill", "transform": {"kind": "RectTransform", "fields": {"sizeDelta": [600, 20]}},
       "components": [{"kind": "Image", "fields": {"type": "Filled", "fillAmount": 0}}],
       "children": [{"name": "Handle", "active": false, "transform": {"kind": "RectTransform"},
                     "components": [{"kind": "Image"}]}]}]}]})";

class WavesPanelTest : public ::testing::Test {
protected:
    // The prefabs named by the panel are loaded in the same batch as the panel. The pointers taken
    // at the end refer to the live instance, not to the template.
    void SetUp() override {
        RegisterEngineKinds();
        RegisterLevelUiKinds();
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        LocalStorage::SetGameData(data);
        const LoadResult result = content.LoadFiles({
            {"templates/Left.json", Marker("Left")},
            {"templates/Middle.json", Marker("Middle")},
            {"templates/Right.json", Marker("Right")},
            {"templates/Segment.json", std::string(R"({"name": "Segment", )") + kRect + "}"},
            {"templates/Waves.json", kPanel},
        });
        ASSERT_TRUE(result.Ok()) << result.ToString();
        panel = content.FindTemplate("Waves").Instantiate().GetComponent<WavesPanel>();
        bar = panel->gameObject().transform().Find("Bar")->gameObject().GetComponent<WavesProgress>();
        row = panel->gameObject().transform().Find("Bar/Row");
    }
    void TearDown() override {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }
    // Counts direct children only, which is where the panel places its borders, markers and
    // segments.
    int CountOf(const std::string& name) const {
        int count = 0;
        for (Transform* child : row->Children()) count += child->gameObject().Name() == name;
        return count;
    }
    // Markers are numbered from 0 in wave order. An index beyond the last one throws instead of
    // reading a stray icon.
    bool Checked(int marker) const {
        return bar->Icons().at(marker)->gameObject().transform().Find("Check")->gameObject().ActiveSelf();
    }
    bool Skull(int marker) const {
        return bar->Icons().at(marker)->gameObject().transform().Find("Skull")->gameObject().ActiveSelf();
    }
    // Reads the text whether or not the caption is showing, as the template starts it inactive.
    std::string Caption() const {
        return panel->gameObject().transform().Find("Caption")->gameObject().GetComponent<Text>()->text();
    }

    World world;
    Content& content = world.Service<Content>();
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    WavesPanel* panel = nullptr;
    WavesProgress* bar = nullptr;
    Transform* row = nullptr;
};

// Five waves make five markers and four segments. Wave index 2 has two finished waves behind it,
// so with no kills the bar stands at 2 / 4 = 0.5.
TEST_F(WavesPanelTest, FiveWavesGetBordersMiddlesAndASkullAndTheBarFillsByWave) {
    data->CurrentWave = 2;
    panel->Init(5, 0);
    EXPECT_EQ(CountOf("Left"), 1);
    EXPECT_EQ(CountOf("Middle"), 3);
    EXPECT_EQ(CountOf("Right"), 1);
    EXPECT_EQ(CountOf("Segment"), 4);
    EXPECT_EQ(row->GetChild(0)->gameObject().Name(), "Left");
    EXPECT_EQ(row->GetChild(1)->gameObject().Name(), "Segment");
    EXPECT_TRUE(Skull(4));
    EXPECT_FALSE(Checked(4));
    // The record receives the index of the last wave, one less than the number passed to Init.
    EXPECT_EQ(data->WavesCount, 4);
    panel->SetEnemiesCount(10);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_EQ(panel->GetLevelProgress(), 50);
}

TEST_F(WavesPanelTest, FillFollowsKillsAndLeavesSummonedOnesOut) {
    struct Case {
        int waves;
        int currentWave;
        int enemies;
        int kills;
        float fill;
    };
    // The last row is a one-wave level: its one segment fills with the kills.
    for (const Case& c : {Case{5, 1, 10, 5, 0.375f}, Case{3, 2, 4, 1, 1.0f}, Case{2, 0, 0, 0, 0.0f},
                          Case{1, 0, 4, 3, 0.75f}}) {
        data->CurrentWave = c.currentWave;
        // Kills add up inside a panel, so each row needs a new one.
        WavesPanel& fresh = *content.FindTemplate("Waves").Instantiate().GetComponent<WavesPanel>();
        fresh.Init(c.waves, 0);
        fresh.SetEnemiesCount(c.enemies);
        GameObject& enemyObject = GameObject::Create("Enemy");
        Enemy& enemy = enemyObject.AddComponent<Enemy>();
        for (int i = 0; i < c.kills; ++i) fresh.FillUpdate(enemy);
        // The extra kill is of a summoned enemy and must not count. In the first row it would
        // otherwise raise the fill from 0.375 to 0.4.
        enemy.isSummoned = true;
        fresh.FillUpdate(enemy);
        const auto* progress = fresh.transform().Find("Bar")->gameObject().GetComponent<WavesProgress>();
        EXPECT_FLOAT_EQ(progress->FillAmount(), c.fill) << c.waves << " waves, wave " << c.currentWave;
        // The wave percentage follows the kills even where the bar is full: row two gives 1 * 100
        // / 4 = 25.
        EXPECT_EQ(fresh.GetWaveProgress(), c.enemies ? c.kills * 100 / c.enemies : 0);
    }
}

// Init alone has to mark waves 0 to 2 as finished, with no Refresh for each of them. Moving on to
// wave 4 then adds the check on marker 3.
TEST_F(WavesPanelTest, AResumedLevelShowsItsFinishedWaves) {
    data->CurrentWave = 3;
    panel->Init(5, 0);
    for (int marker = 0; marker < 3; ++marker) EXPECT_TRUE(Checked(marker)) << marker;
    EXPECT_FALSE(Checked(3));
    panel->Refresh(4);
    EXPECT_TRUE(Checked(3));
    EXPECT_EQ(panel->CurrentWaveNum(), 4);
}

// Level and wave numbers count from 0 inside and from 1 in the captions, so level 6 reads "LEVEL
// 7". Once Refresh has moved to index 1, that index equals the number of finished waves, hence
// "WAVE 1 COMPLETED".
TEST_F(WavesPanelTest, CaptionsNameTheWaveAndTheEndMovesToTheWaveChange) {
    panel->Init(3, 6);
    EXPECT_EQ(panel->gameObject().transform().Find("Level")->gameObject().GetComponent<Text>()->text(), "LEVEL 7");
    panel->ShowWave(false);
    EXPECT_EQ(Caption(), "WAVE 1");
    panel->Refresh(1);
    StateController::Instance().SetState(GameState::WaveCompleted);
    std::vector<GameState> states;
    // Added after WaveCompleted is set, so the list holds only what the routine itself announces.
    StateController::Instance().OnGameStateChanged.Add([&states](GameState s) { states.push_back(s); });
    // The routine runs up to its first wait at once, so the caption can be checked before any
    // frame. The state change must then fall between 1.4 and 1.6 seconds.
    panel->StartRoutine(panel->ShowWaveCompleted());
    EXPECT_EQ(Caption(), "WAVE 1 COMPLETED");
    world.RunFor(1.4);
    EXPECT_TRUE(states.empty());
    world.RunFor(0.2);
    EXPECT_EQ(states, std::vector<GameState>{GameState::WaveChange});
}

TEST_F(WavesPanelTest, TheEndOfTheCaptionLeavesARevivalAlone) {
    panel->Init(3, 6);
    StateController::Instance().SetState(GameState::WaveCompleted);
    panel->StartRoutine(panel->ShowWaveCompleted());
    // The state changes while the routine is still waiting. When the routine wakes it must notice
    // that WaveCompleted is over and leave the state alone, or it would cut off the revival.
    StateController::Instance().SetState(GameState::Revive);
    // Longer than the 1.6 seconds within which the routine ends, so its final step has had its
    // chance to run.
    world.RunFor(2);
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::Revive);
}

}  // namespace
}  // namespace petri
