/*
 * Checks on four screen shapes that no control or tap target of the menu, level or tutorial scene
 * is covered by the advertisement banner or cut off by the screen edge. The fixture fixes the
 * screen size and finds the ad screen before a scene is loaded; each test then loads its scene and
 * expects Misplaced() to return an empty list. A failure therefore prints the hierarchy paths of
 * the offending elements.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/ads/sdk/NetworkAdScreen.h"
#include "tests/game/level/ShippedSceneTest.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this function by its name and parameter type, and prints a failing case as
// 720x1280 instead of as raw bytes.
void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

constexpr int kMenuScene = 0;
constexpr int kLevelScene = 1;
constexpr int kTutorialScene = 2;

// Every control and tap target of a shipped scene, shown or hidden, lies on screen and above the
// band the advertisement banner covers.
class BannerBandTest : public test::ShippedSceneTest, public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        // The size is set before a test loads its scene, so the scene is laid out for this shape
        // from its start.
        Screen::SetSize(GetParam().width, GetParam().height);
        _adScreen = MediationSdk::Instance().gameObject().GetComponentInChildren<NetworkAdScreen>(true);
        // The ad screen may not exist yet. Switching the SDK to interactive is expected to bring
        // it up, hence the second search; both searches include inactive objects.
        if (!_adScreen) {
            MediationSdk::Instance().SetInteractive(true);
            _adScreen = MediationSdk::Instance().gameObject().GetComponentInChildren<NetworkAdScreen>(true);
        }
    }

    // The names of the interactive elements that reach into the band or off the screen.
    std::vector<std::string> Misplaced() {
        // One frame runs first so that the rectangles are read after the scene has been updated.
        world.Frame(kFrame);
        const Rect band = _adScreen->BannerScreenRect();
        const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
        constexpr float kTolerance = 0.5f;
        std::vector<std::string> misplaced;
        for (RectTransform* rect : InteractiveRects()) {
            const Rect r = rect->ScreenRect();
            // An element without area cannot be tapped, so its position does not matter.
            if (r.width <= 0 || r.height <= 0) continue;
            // y grows upwards and the band lies at the bottom. With a band from 0 to 100, an
            // element starting at 99.6 passes and one at 99.4 is reported.
            const bool inBand = r.y < band.y + band.height - kTolerance;
            const bool offScreen = r.x < -kTolerance || r.x + r.width > width + kTolerance || r.y + r.height > height + kTolerance;
            if (inBand || offScreen) misplaced.push_back(PathOf(*rect));
        }
        return misplaced;
    }

    std::vector<RectTransform*> InteractiveRects() const {
        std::vector<RectTransform*> rects;
        const auto add = [&](Component& c) {
            // Objects that live outside the active scene are not part of the layout under test.
            if (&c.gameObject().GetScene() != &world.ActiveScene()) return;
            if (auto* rect = dynamic_cast<RectTransform*>(&c.transform())) rects.push_back(rect);
        };
        for (Selectable* control : world.FindObjectsOfType<Selectable>(true)) add(*control);
        // A control whose own graphic takes raycasts is added twice and would be listed twice,
        // which makes no difference to an expected empty list.
        for (Graphic* graphic : world.FindObjectsOfType<Graphic>(true))
            if (graphic->RaycastTarget()) add(*graphic);
        return rects;
    }

    static std::string PathOf(const Transform& t) {
        return t.Parent() ? PathOf(*t.Parent()) + "/" + t.gameObject().Name() : t.gameObject().Name();
    }

    NetworkAdScreen* _adScreen = nullptr;
};

TEST_P(BannerBandTest, MenuKeepsTheBandFree) {
    StandIn(kLevelScene);
    StandIn(kTutorialScene);
    auto record = std::make_shared<GameData>();
    record->LevelNum = 3;
    LocalStorage::SetGameData(record);
    world.LoadScene(kMenuScene);
    world.Frame(kFrame);
    // Had the menu moved on to another scene, the check below would measure the wrong layout.
    ASSERT_EQ(world.ActiveScene().Index(), kMenuScene);
    EXPECT_EQ(Misplaced(), std::vector<std::string>{});
}

TEST_P(BannerBandTest, LevelKeepsTheBandFree) {
    StartScene(kLevelScene, [](GameData& record) { record.LevelNum = 3; });
    EXPECT_EQ(Misplaced(), std::vector<std::string>{});
}

TEST_P(BannerBandTest, TutorialKeepsTheBandFree) {
    StartScene(kTutorialScene, {});
    EXPECT_EQ(Misplaced(), std::vector<std::string>{});
}

// Four shapes times three tests give twelve cases.
INSTANTIATE_TEST_SUITE_P(Shapes, BannerBandTest,
                         ::testing::Values(ScreenShape{"Portrait9x16", 720, 1280}, ScreenShape{"Portrait9x20", 720, 1600},
                                           ScreenShape{"Tablet3x4", 768, 1024}, ScreenShape{"Landscape16x9", 1280, 720}),
                         test::CaseName());

}  // namespace
}  // namespace petri
