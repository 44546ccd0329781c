/*
 * Tests the alpha fade and the button that launches tweens, on a world stepped by hand in
 * quarter-second frames. The fade picks one coloured component on its object, preferring an image
 * or a sprite to text, and changes just its alpha. The button, when clicked, switches objects on
 * and off and runs its tweens in the direction its flag gives.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/tween/AlphaTween.h"
#include "game/toolkit/tween/ScaleTween.h"
#include "game/toolkit/tween/TweensButton.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;

AlphaTween& MakeFade(GameObject& object) {
    // The batch holds back creation until this function returns, so the component wakes with both
    // alphas and the duration in place. Creation then writes the start alpha, 1, to the target.
    World::BuildBatch batch(World::Instance());
    AlphaTween& tween = object.AddComponent<AlphaTween>();
    tween.SetValue(1.0f, true);
    tween.SetValue(0.0f, false);
    tween.duration = 1.0f;
    return tween;
}

TEST(AlphaTweenTest, FadesOnlyTheAlphaOfTheFirstColouredPart) {
    World world;
    GameObject& label = GameObject::CreateWith<RectTransform>("label");
    Image& image = label.AddComponent<Image>();
    image.SetColor({1, 0, 0, 0.2f});
    Text& text = label.AddComponent<Text>();
    text.SetColor({0, 1, 0, 0.3f});
    AlphaTween& fade = MakeFade(label);
    EXPECT_EQ(image.color(), (Color{1, 0, 0, 1}));  // the start alpha, when created
    fade.Execute(true);
    // Two frames are 0.5 s of a 1 s fade from 1 to 0, so the image is at 0.5 while the text keeps
    // its 0.3.
    world.RunFrames(2, kFrame);
    EXPECT_EQ(image.color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text.color(), (Color{0, 1, 0, 0.3f}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(fade.IsCompleted());
}

TEST(AlphaTweenTest, SpriteComesBeforeText) {
    World world;
    GameObject& marker = GameObject::Create("marker");
    SpriteRenderer& sprite = marker.AddComponent<SpriteRenderer>(Color{0, 0, 1, 1});
    Text& text = marker.AddComponent<Text>();
    AlphaTween& fade = MakeFade(marker);
    // A backward run starts at the end alpha, 0, and climbs towards 1, so one 0.25 s frame gives
    // 0.25.
    fade.Execute(false);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
    world.RunFrames(1, kFrame);
    EXPECT_EQ(sprite.color, (Color{0, 0, 1, 0.25f}));
    EXPECT_FLOAT_EQ(text.color().a, 1.0f);
}

TEST(AlphaTweenTest, NothingToFadeStartsButNeverCompletes) {
    World world;
    AlphaTween& fade = MakeFade(GameObject::Create("bare"));
    int starts = 0;
    int completes = 0;
    fade.onStart.Add([&] { ++starts; });
    fade.onComplete.Add([&] { ++completes; });
    fade.Execute(true);
    // Eight frames are 2 s, twice the duration, so a completion could not merely be late.
    world.RunFrames(8, kFrame);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(fade.currTween.IsActive());
}

TEST(TweensButtonTest, ClickShowsHidesAndRunsTheTweens) {
    World world;
    GameObject& shown = GameObject::Create("shown");
    shown.SetActive(false);
    GameObject& hidden = GameObject::Create("hidden");
    GameObject& popup = GameObject::Create("popup");
    ScaleTween* scale = nullptr;
    {
        // The inner scope closes the batch before the button is used; the pointer is declared
        // outside it because the tween is still needed afterwards.
        World::BuildBatch batch(world);
        scale = &popup.AddComponent<ScaleTween>();
        scale->SetValue(Vec3::Zero(), true);
        scale->SetValue(Vec3::One(), false);
        scale->duration = 0.5f;
    }
    GameObject& control = GameObject::CreateWith<RectTransform>("control");
    Button& button = control.AddComponent<Button>();
    TweensButton* tweensButton = nullptr;
    {
        World::BuildBatch batch(world);
        tweensButton = &control.AddComponent<TweensButton>();
        tweensButton->straight = false;
        tweensButton->enableObjects = {&shown};
        tweensButton->disableObjects = {&hidden};
        // The null entry checks that a click passes over an empty slot.
        tweensButton->tweens = {scale, nullptr};
    }
    button.onClick.Invoke();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_TRUE(test::Near(popup.transform().LocalScale(), Vec3::One()));  // backward: from the end value
    // Two frames cover the whole 0.5 s, ending a backward run at the start value.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(popup.transform().LocalScale(), Vec3::Zero()));
    EXPECT_TRUE(scale->IsCompleted());
}

}  // namespace
}  // namespace petri
