/*
 * Tests the embedded WavesPanel template as the player sees it, on a 1080x1920 screen. Each test
 * puts the panel under a canvas, initialises it with a number of waves and reports kills through
 * it. It then compares fill amounts, marker images and on-screen positions. Positions are
 * meaningful only after the UI system has laid out the canvas or built its draw list, so one of
 * those calls precedes each geometric check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiSystem.h"
#include "game/GameContent.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/Enemy.h"
#include "game/ui/WavesPanel.h"

namespace petri {
namespace {

// Markers and the handle are round knobs about 40..60 px wide: this keeps the handle on the knob.
constexpr float kOnMarker = 10;

class WavesPanelTemplateTest : public ::testing::Test {
protected:
    // Content kinds are registered before the embedded templates are loaded, since the templates
    // refer to them. The canvas gets a RectTransform at creation because the panels below it are
    // placed relative to its rectangle.
    void SetUp() override {
        RegisterGameContent();
        LocalStorage::ResetForTests();
        LocalStorage::SetGameData(std::make_shared<GameData>());
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
        Screen::SetSize(1080, 1920);
        canvas = &GameObject::CreateWith<RectTransform>("Canvas").AddComponent<Canvas>();
        enemy = &GameObject::Create("Enemy").AddComponent<Enemy>();
    }
    void TearDown() override { LocalStorage::ResetForTests(); }

    // Uses EXPECT because the fatal ASSERT macros work only in functions returning void. The panel
    // is created under the canvas so that its rectangles have screen positions.
    WavesPanel& MakePanel() {
        GameObject& object = Content::Instance().FindTemplate("WavesPanel").Instantiate(&canvas->transform());
        WavesPanel* panel = object.GetComponent<WavesPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static Transform& Child(WavesPanel& panel, const std::string& path) {
        Transform* child = panel.transform().Find(path);
        EXPECT_NE(child, nullptr) << path;
        return *child;
    }
    static WavesProgress& Progress(WavesPanel& panel) { return *Child(panel, "Bar").gameObject().GetComponent<WavesProgress>(); }
    // Casting to a reference throws when the object has a plain transform, so a template without
    // the expected rectangle fails loudly.
    static Rect ScreenRect(Transform& transform) { return dynamic_cast<RectTransform&>(transform).ScreenRect(); }
    static std::vector<std::string> RowNames(WavesPanel& panel) {
        std::vector<std::string> names;
        for (Transform* piece : Child(panel, "Bar/Row").Children()) names.push_back(piece->gameObject().Name());
        return names;
    }
    // Reads the image's own active flag, which is what the panel switches.
    static bool Shown(const ProgressIcons& icon, const char* image) {
        return icon.transform().Find(std::string("Knob/") + image)->gameObject().ActiveSelf();
    }
    static float KnobX(const ProgressIcons& icon) { return ScreenRect(*icon.transform().Find("Knob")).Center().x; }
    static float HandleX(WavesPanel& panel) { return ScreenRect(Child(panel, "Bar/Fill/Handle")).Center().x; }
    // Reports the same enemy each time: the panel counts calls, not distinct enemies.
    void Kill(WavesPanel& panel, int count) const {
        for (int i = 0; i < count; ++i) panel.FillUpdate(*enemy);
    }

    World world;
    Canvas* canvas = nullptr;
    Enemy* enemy = nullptr;
};

// Four waves need four markers, the two borders and two middle ones, with three segments between
// them: seven pieces in the row.
TEST_F(WavesPanelTemplateTest, FourWavesGetFourMarkersWithTheSkullOnTheBossWave) {
    WavesPanel& panel = MakePanel();
    panel.Init(4, 0);
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{"WavesLeftBorder", "WavesSegment", "WavesMarker", "WavesSegment",
                                                         "WavesMarker", "WavesSegment", "WavesRightBorder"}));
    const auto& icons = Progress(panel).Icons();
    ASSERT_EQ(icons.size(), 4u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FALSE(Shown(*icons[i], "Check")) << i;
        EXPECT_EQ(Shown(*icons[i], "Skull"), i == 3) << i;
        // Checks the sprites on hidden images as well, so a missing picture shows up before the
        // wave that would reveal it.
        for (const char* image : {"Check", "Skull"})
            EXPECT_NE(icons[i]->transform().Find(std::string("Knob/") + image)->gameObject().GetComponent<Image>()->sprite(),
                      nullptr)
                << i << " " << image;
    }
    EXPECT_TRUE(Child(panel, "Bar/Fill/Handle").gameObject().ActiveSelf());

    // The whole bar, knobs included, sits inside the top of a 1080x1920 screen.
    world.Service<UiSystem>().Layout();
    const Rect back = ScreenRect(Child(panel, "Bar/Back"));
    EXPECT_NEAR(back.width, 800, 1);
    for (const auto& icon : icons) {
        const Rect knob = ScreenRect(*icon->transform().Find("Knob"));
        EXPECT_GE(knob.x, 0);
        EXPECT_LE(knob.x + knob.width, 1080);
        // Screen y grows upwards, so this keeps the knobs within the top 320 pixels.
        EXPECT_GT(knob.y, 1920 - 320);
        EXPECT_LE(knob.y + knob.height, 1920);
    }
}

// Four waves share three segments, so 5 of 10 kills in the first wave fill 0.5 / 3 of the bar,
// about 0.1667. The level percentage drops its fraction and reads 16, while the wave's own
// percentage is 50.
TEST_F(WavesPanelTemplateTest, HalfTheFirstWaveKilledFillsHalfTheFirstSegment) {
    WavesPanel& panel = MakePanel();
    panel.Init(4, 0);
    panel.SetEnemiesCount(10);
    Kill(panel, 5);
    EXPECT_FLOAT_EQ(Progress(panel).FillAmount(), 0.5f / 3);
    EXPECT_EQ(panel.GetLevelProgress(), 16);
    EXPECT_EQ(panel.GetWaveProgress(), 50);

    const auto& icons = Progress(panel).Icons();
    // Building the list also lays out the canvas, so it must come before the positions are read.
    const DrawList2D& picture = world.Service<UiSystem>().BuildDrawList();
    EXPECT_NEAR(HandleX(panel), (KnobX(*icons[0]) + KnobX(*icons[1])) / 2, kOnMarker);

    // What the player sees: the fill's quad cut at a sixth, the handle riding its end, and the
    // markers drawn over both, so the handle never hides a check or the boss wave's skull.
    const Image& fill = *Child(panel, "Bar/Fill").gameObject().GetComponent<Image>();
    const Image& handle = *Child(panel, "Bar/Fill/Handle").gameObject().GetComponent<Image>();
    const Sprite& skull = *SpriteSheet::Default().Find("skull");
    // Here -1 means not found. The fill and the handle have no texture and are recognised by
    // colour, the skull by its texture and the corner of its sprite. Later quads are drawn on top,
    // so index order is depth order, and the last match is the one kept.
    int fillQuad = -1, handleQuad = -1, skullQuad = -1;
    for (int i = 0; i < static_cast<int>(picture.quads.size()); ++i) {
        const Quad2D& quad = picture.quads[i];
        if (!quad.image && quad.color == fill.color()) fillQuad = i;
        if (!quad.image && quad.color == handle.color()) handleQuad = i;
        if (quad.image == &skull.Texture() && quad.u0 == skull.U0() && quad.v0 == skull.V0()) skullQuad = i;
    }
    ASSERT_GE(fillQuad, 0);
    ASSERT_GE(handleQuad, 0);
    ASSERT_GE(skullQuad, 0);
    EXPECT_LT(fillQuad, handleQuad);
    EXPECT_LT(handleQuad, skullQuad);
    const Quad2D& filled = picture.quads[fillQuad];
    // ScreenRect gives the full width of the fill's rectangle, while its quad is cut to the filled
    // part, so the ratio is one sixth.
    EXPECT_NEAR(filled.x1 - filled.x0, ScreenRect(Child(panel, "Bar/Fill")).width / 6, 0.5f);
    EXPECT_NEAR((picture.quads[handleQuad].x0 + picture.quads[handleQuad].x1) / 2, filled.x1, 0.5f);
}

// Starts at two waves because a single wave has no second marker to travel to. With no kills yet,
// the fill is wave / (waves - 1): in a level of four, wave index 2 fills 2/3 and puts the handle
// on the third knob. Finished waves have a check, the current and later ones do not.
TEST_F(WavesPanelTemplateTest, EachWaveStartsWithTheHandleOnItsMarker) {
    for (int waves : {2, 3, 4, 5, 6}) {
        WavesPanel& panel = MakePanel();
        panel.Init(waves, 0);
        const auto& icons = Progress(panel).Icons();
        ASSERT_EQ(static_cast<int>(icons.size()), waves);
        for (int wave = 0; wave < waves; ++wave) {
            panel.Refresh(wave);
            panel.SetEnemiesCount(10);
            world.Service<UiSystem>().Layout();
            EXPECT_NEAR(HandleX(panel), KnobX(*icons[wave]), kOnMarker) << waves << " waves, wave " << wave;
            for (int marker = 0; marker < waves; ++marker)
                EXPECT_EQ(Shown(*icons[marker], "Check"), marker < wave) << waves << " waves, wave " << wave;
        }
    }
}

// One wave has no right border, so the bar runs from its only marker to the end of the single
// segment. The fill is then simply kills / enemies.
TEST_F(WavesPanelTemplateTest, AOneWaveLevelFillsItsOneSegmentWithTheKills) {
    WavesPanel& panel = MakePanel();
    panel.Init(1, 0);
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{"WavesLeftBorder", "WavesSegment"}));
    const ProgressIcons& only = *Progress(panel).Icons().at(0);
    EXPECT_FALSE(Shown(only, "Skull"));
    EXPECT_FALSE(Shown(only, "Check"));

    // With no enemies the ratio would be 0 / 0. The fill must stay a finite 0, since a NaN would
    // spread into the handle's position.
    panel.SetEnemiesCount(0);
    EXPECT_TRUE(std::isfinite(Progress(panel).FillAmount()));
    EXPECT_EQ(Progress(panel).FillAmount(), 0.0f);
    EXPECT_EQ(panel.GetWaveProgress(), 0);

    panel.SetEnemiesCount(4);
    Kill(panel, 2);
    EXPECT_FLOAT_EQ(Progress(panel).FillAmount(), 0.5f);
    EXPECT_EQ(panel.GetLevelProgress(), 50);
    world.Service<UiSystem>().Layout();
    // At half fill the handle sits in the middle of the bar, while the lone marker stays at its
    // left end.
    EXPECT_NEAR(HandleX(panel), ScreenRect(Child(panel, "Bar/Fill")).Center().x, 0.5f);
    EXPECT_NEAR(KnobX(only), ScreenRect(Child(panel, "Bar/Fill")).x, kOnMarker);
}

}  // namespace
}  // namespace petri
