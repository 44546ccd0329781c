/*
 * Drives buttons, toggles and sliders with injected pointer and touch input and checks their
 * values, tints and notifications. Input is queued first and takes effect when the World runs a
 * frame, so each step injects, runs a frame and then reads the result. ButtonScene holds the setup
 * shared by the button tests, while the toggle and slider tests build their own objects.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;

constexpr double kFrame = 1.0 / 60;
// The centre of the controls built below. The button covers 390..690 by 910..1010, so the other
// point, at x = 900, misses it, and it also lies past the right end of the slider.
constexpr Vec2 kOnButton{540, 960};
constexpr Vec2 kBesideButton{900, 960};

// A 300 x 100 button in the middle of the screen, counting its clicks.
struct ButtonScene {
    // Members are initialised in declaration order and each one below uses an earlier one, so the
    // order must stay: world, canvas, object, then its components.
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& object = MakeRect("button", canvas.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100}});
    Image& image = object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;

    // The callback keeps a pointer to this scene, so a scene must not be copied or moved once it
    // is built.
    ButtonScene() { button.onClick.Add([this] { ++clicks; }); }

    // Press and release fall in separate frames, so the button is seen held down in between.
    void Tap(Vec2 down, Vec2 up) {
        Input::InjectPointerDown(down);
        world.Frame(kFrame);
        Input::InjectPointerUp(up);
        world.Frame(kFrame);
    }
};

struct TapCase {
    const char* name;
    Vec2 down;
    Vec2 up;
    int clicks;
};

class ButtonTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(ButtonTapTest, ClicksOnlyWhenThePointerGoesDownAndComesUpOnIt) {
    ButtonScene scene;
    scene.Tap(GetParam().down, GetParam().up);
    EXPECT_EQ(scene.clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Taps, ButtonTapTest,
                         ::testing::Values(TapCase{"DownAndUpOnIt", kOnButton, kOnButton + Vec2{100, 20}, 1},
                                           TapCase{"UpElsewhere", kOnButton, kBesideButton, 0},
                                           TapCase{"DownElsewhere", kBesideButton, kOnButton, 0}),
                         test::CaseName());

TEST(ButtonTest, ATapWithinOneFrameClicksAndTouchesClickToo) {
    ButtonScene scene;
    // Both events arrive before the frame runs, so the press must not be lost when the release
    // follows it at once.
    Input::InjectPointerDown(kOnButton);
    Input::InjectPointerUp(kOnButton);
    scene.world.Frame(kFrame);
    EXPECT_EQ(scene.clicks, 1);
    Input::InjectTouchDown(0, kOnButton);
    scene.world.Frame(kFrame);
    Input::InjectTouchUp(0, kOnButton);
    scene.world.Frame(kFrame);
    EXPECT_EQ(scene.clicks, 2);
}

TEST(ButtonTest, TintsItsImageWhilePressedAndWhileUnusable) {
    ButtonScene scene;
    scene.world.Frame(kFrame);
    EXPECT_EQ(scene.image.Tint(), scene.button.Colors().normalColor);
    Input::InjectPointerDown(kOnButton);
    scene.world.Frame(kFrame);
    EXPECT_EQ(scene.image.Tint(), scene.button.Colors().pressedColor);
    EXPECT_EQ(scene.image.color(), Color::White());  // the image's own colour is the game's
    // Releasing beside the button ends the press and brings back the normal tint.
    Input::InjectPointerUp(kBesideButton);
    scene.world.Frame(kFrame);
    EXPECT_EQ(scene.image.Tint(), scene.button.Colors().normalColor);
    scene.button.SetInteractable(false);
    // No frame runs in between: the tint follows SetInteractable at once.
    EXPECT_EQ(scene.image.Tint(), scene.button.Colors().disabledColor);
}

TEST(ButtonTest, AnUnusableButtonOrOneInAnUnusableGroupDoesNotClick) {
    ButtonScene scene;
    scene.button.SetInteractable(false);
    scene.Tap(kOnButton, kOnButton);
    EXPECT_EQ(scene.clicks, 0);
    scene.button.SetInteractable(true);
    // The group sits on the canvas, above the button, and blocks it although the button itself is
    // usable again.
    auto& group = scene.canvas.gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    scene.Tap(kOnButton, kOnButton);
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(scene.image.Tint(), scene.button.Colors().disabledColor);
    group.SetInteractable(true);
    scene.Tap(kOnButton, kOnButton);
    EXPECT_EQ(scene.clicks, 1);
}

TEST(ButtonTest, APressOnItsLabelReachesTheButton) {
    ButtonScene scene;
    // Anchors from 0 to 1 with no extra size stretch the label over the whole button, so the tap
    // lands on the text and has to pass up to its parent.
    MakeRect("label", scene.object.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).AddComponent<Text>().SetText("PLAY");
    scene.Tap(kOnButton, kOnButton);
    EXPECT_EQ(scene.clicks, 1);
}

TEST(ToggleTest, AClickFlipsItAndShowsOrHidesItsMark) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& object = MakeRect("toggle", canvas.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}});
    object.AddComponent<Image>();
    Image& mark = MakeRect("mark", object.transform(), {}).AddComponent<Image>();
    // Keeps the mark out of hit testing, so the toggle's own image receives the click.
    mark.SetRaycastTarget(false);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(&mark);
    std::vector<bool> told;
    toggle.onValueChanged.Add([&told](bool on) { told.push_back(on); });

    for (int i = 0; i < 2; ++i) {
        Input::InjectPointerDown(kOnButton);
        Input::InjectPointerUp(kOnButton);
        world.Frame(kFrame);
    }
    // The first click reports false, so a new toggle starts switched on.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    // Updates the mark but calls no listener, unlike SetIsOn below, which does both.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FLOAT_EQ(mark.Tint().a, 0);
    EXPECT_EQ(told.size(), 2u);
    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(mark.Tint().a, 1);
    EXPECT_EQ(told.size(), 3u);
}

TEST(SliderTest, PressingAndDraggingSetTheValueAlongItsWidth) {
    World world;
    Canvas& canvas = MakeCanvas();
    GameObject& object = MakeRect("slider", canvas.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40}});
    object.AddComponent<Image>();
    GameObject& fill = MakeRect("fill", object.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    Slider& slider = object.AddComponent<Slider>();
    slider.SetRange(0, 10);
    slider.SetFillRect(&test::RectOf(fill));
    std::vector<float> told;
    slider.onValueChanged.Add([&told](float v) { told.push_back(v); });

    Input::InjectPointerDown({440, 960});  // a quarter of the way along 340..740
    // Pressing alone sets the value: (440 - 340) / 400 = 0.25, which is 2.5 in the range 0..10.
    // The fill shows the same fraction through its right anchor.
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_FLOAT_EQ(test::RectOf(fill).AnchorMax().x, 0.25f);
    // The drag goes on outside the slider, and the value is clamped to the end of the range.
    Input::InjectPointerMove({900, 960});
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    Input::InjectPointerUp({900, 960});
    world.Frame(kFrame);
    // Releasing at the same place changes nothing, so there is no third notification.
    EXPECT_EQ(told, (std::vector<float>{2.5f, 10}));
    slider.SetWholeNumbers(true);
    // With whole numbers on, a value set from code is rounded too: 3.4 becomes 3.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
}

}  // namespace
}  // namespace petri
