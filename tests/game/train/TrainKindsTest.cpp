/*
 * Loads a bar, a locomotive, a train and an effect from JSON strings, then plays them together to
 * show that the loaded fields reach the running game. References between the templates become live
 * pointers on loading, and the locomotive's bar and death effect are created from them later. The
 * order is register, load, instantiate, join the locomotive, then Init.
 */
#include "game/train/TrainKinds.h"

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/ui/UiKinds.h"
#include "game/train/TrainController.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

// A plain name such as "Fill" points at a child, while ":CanvasGroup" points at a component on
// this same object.
const char* kBar = R"({
  "name": "TestLocomotiveBar", "transform": {"kind": "RectTransform"},
  "components": [
    {"kind": "CanvasGroup"},
    {"kind": "LocomotiveHealthBar", "fields": {"_fillImage": "Fill", "_armorFillImage": "Armor",
      "_canvasGroup": ":CanvasGroup", "_notFadeHealthPercent": 25}}
  ],
  "children": [
    {"name": "Armor", "transform": {"kind": "RectTransform"}, "components": [{"kind": "Image", "fields": {"type": "Filled"}}]},
    {"name": "Fill", "transform": {"kind": "RectTransform"}, "components": [{"kind": "Image", "fields": {"type": "Filled"}}]}
  ]
})";

// "@TestLocomotiveBar:LocomotiveHealthBar" reaches into another template for one of its
// components, so that template has to be among the loaded files too.
const char* kLocomotive = R"({
  "name": "TestLocomotive",
  "components": [
    {"kind": "Locomotive", "fields": {"_locomotiveTransform": "Model", "_healthBarPrefab": "@TestLocomotiveBar:LocomotiveHealthBar",
      "_healthBarTargetTrasform": "BarAnchor", "_dieParticle": "TestBoom", "_maxHealth": 140, "_movementSpeed": 9,
      "_turnRadius": 2.5, "_reflectSpeed": 4, "_speedPenalty": 0.3, "_firstWagonDistanceOffset": 0.6, "_attackDamage": 5}}
  ],
  "children": [{"name": "Model", "rotation": [0, -90, 0]}, {"name": "BarAnchor", "position": [0, 0, 1]}]
})";

const char* kTrain = R"({
  "name": "TestTrain",
  "components": [{"kind": "TrainController", "fields": {"_betweenDistance": 1.5, "_angleZRotation": 30,
    "timeForReflection": 0.3, "_controlsType": "Tap", "_keyboardSteering": true}}]
})";

TEST(TrainKindsTest, CarsAndTrainLoadFromContent) {
    World world;
    // Both sets of kinds are registered before loading, because the JSON names its components by
    // kind.
    RegisterUiKinds();
    RegisterTrainKinds();
    const LoadResult result = Content::Instance().LoadFiles({{"templates/TestLocomotiveBar.json", kBar},
                                                             {"templates/TestLocomotive.json", kLocomotive},
                                                             {"templates/TestTrain.json", kTrain},
                                                             {"templates/TestBoom.json", R"({"name": "TestBoom"})"}});
    ASSERT_TRUE(result.Ok()) << result.ToString();

    auto& train = *Content::Instance().FindTemplate("TestTrain").Instantiate().GetComponent<TrainController>();
    auto& locomotive = *Content::Instance().FindTemplate("TestLocomotive").Instantiate().GetComponent<Locomotive>();
    EXPECT_EQ(locomotive.LocomotiveTransform(), locomotive.transform().Find("Model"));
    EXPECT_EQ(locomotive.TurnRadius(), 2.5f);
    EXPECT_EQ(locomotive.FirstWagonDistanceOffset(), 0.6f);
    train.AddWagon(locomotive, -1);
    train.Init();
    EXPECT_EQ(locomotive.Health(), 140.0f);
    // Nothing here instantiates the bar: it comes from the locomotive's _healthBarPrefab, and
    // follows BarAnchor instead of the car's root.
    auto* bar = world.FindObjectOfType<LocomotiveHealthBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ObjectToFollow(), locomotive.transform().Find("BarAnchor"));
    // Extra health widens the scale of the bar: 140 of 140 + 60 gives the fill 0.7, and the armour
    // fill covers the whole 200.
    locomotive.AddExtraHealth(60);
    EXPECT_FLOAT_EQ(test::Fill(*bar), 0.7f);
    EXPECT_FLOAT_EQ(test::Fill(*bar, "Armor"), 1.0f);
    // More than the 200 held in health and extra health together, so this one hit destroys the
    // locomotive.
    locomotive.TakeDamage(1000);
    int booms = 0;
    for (const auto& object : world.ActiveScene().Objects()) booms += object->Name() == "TestBoom";
    EXPECT_EQ(booms, 1);
}

}  // namespace
}  // namespace petri
