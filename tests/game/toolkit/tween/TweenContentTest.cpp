/*
 * Loads a template from JSON text and checks the components that come out of it. The component
 * kinds are registered, the text is loaded into Content, the template is found and instantiated,
 * and the fields are read back from the instance. References are written as text, a child's name
 * for an object or a colon and a kind for a component, and must resolve inside the instance
 * itself. At the end the animator runs for one frame to show that its loaded states play.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimKinds.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Content.h"
#include "engine/ui/UiKinds.h"
#include "game/toolkit/tween/MoveTween.h"
#include "game/toolkit/tween/PathTween.h"
#include "game/toolkit/tween/RegisterTweenComponents.h"
#include "game/toolkit/tween/SequenceTweenAnimations.h"
#include "game/toolkit/tween/TweensButton.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

// A template authored as content: a recoiling barrel, a path, a pop-in chain, a button and an animator.
constexpr const char* kTemplate = R"({
  "name": "Gadget",
  "components": [
    {"kind": "MoveTween", "fields": {"target": "Barrel", "duration": 0.5, "easeType": "OutBack", "loopType": "Yoyo",
      "loopCount": 2, "endPosition": [0, 0, -1], "useLocalSpace": true}},
    {"kind": "PathTween", "fields": {"path": ["A", "B"], "pathType": "CatmullRom", "pathMode": "ToPath"}},
    {"kind": "SequenceTweenAnimations", "fields": {"_dataTweens": [
      {"Transform": "A", "From": 0, "To": 1, "Duration": 0.2, "Ease": "OutBack"}]}},
    {"kind": "Button"},
    {"kind": "TweensButton", "fields": {"straight": true, "enableObjects": ["B"], "tweens": [":MoveTween"]}},
    {"kind": "Animator", "fields": {"defaultState": "Idle", "speed": 2, "states": [
      {"name": "Idle", "loop": true},
      {"name": "Punch", "next": "Idle", "tracks": [{"path": "Barrel", "scale": [{"time": 0.3, "value": [1, 1, 3]}]}],
       "transitions": [{"trigger": "Hit", "to": "Idle"}]}]}}
  ],
  "children": [{"name": "Barrel"}, {"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]}]
})";

TEST(TweenContentTest, ComponentsLoadFromContentAndCopiesPointIntoTheirOwnTree) {
    World world;
    // Registration comes before loading, because the kind names in the JSON mean nothing to the
    // loader until they are registered.
    RegisterUiKinds();
    RegisterAnimKinds();
    RegisterTweenComponents();
    Content& content = world.Service<Content>();
    const LoadResult result = content.LoadFiles({{"templates/Gadget.json", kTemplate}});
    // A failed load ends the test here, since the lines below dereference what it should have
    // produced.
    ASSERT_TRUE(result.Ok()) << result.ToString();

    GameObject& gadget = content.FindTemplate("Gadget").Instantiate();
    Transform& barrel = *gadget.transform().Find("Barrel");
    auto& move = *gadget.GetComponent<MoveTween>();
    // Compares addresses, not names: a target still pointing at the template's own Barrel would
    // fail.
    EXPECT_EQ(&move.Target(), &barrel);
    EXPECT_EQ(move.easeType, Ease::OutBack);
    EXPECT_EQ(move.loopType, LoopType::Yoyo);
    EXPECT_EQ(move.loopCount, 2);
    EXPECT_TRUE(test::Near(move.EndPosition(), {0, 0, -1}));

    auto& path = *gadget.GetComponent<PathTween>();
    EXPECT_EQ(path.pathType, PathType::CatmullRom);
    EXPECT_EQ(path.pathMode, PathMode::ToPath);
    ASSERT_EQ(path.pathPos.size(), 2u);
    // B is a child at (2, 0, 0) of a gadget at the origin, so its local and world positions agree.
    EXPECT_TRUE(test::Near(path.pathPos[1], {2, 0, 0}));

    auto& chain = *gadget.GetComponent<SequenceTweenAnimations>();
    ASSERT_EQ(chain.tweens().size(), 1u);
    EXPECT_EQ(chain.tweens()[0].Transform.Get(), gadget.transform().Find("A"));
    EXPECT_EQ(chain.tweens()[0].Ease, Ease::OutBack);

    auto& button = *gadget.GetComponent<TweensButton>();
    ASSERT_EQ(button.tweens.size(), 1u);
    // The text ":MoveTween" has to lead to the very component read above, on the same object.
    EXPECT_EQ(button.tweens[0].Get(), &move);
    EXPECT_EQ(button.enableObjects[0].Get(), &gadget.transform().Find("B")->gameObject());

    auto& animator = *gadget.GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.Speed(), 2.0f);
    animator.Play("Punch");
    // At speed 2, a frame of 0.15 s advances the state by 0.3 s, the time of the scale key, so z
    // is 3.
    world.RunFrames(1, 0.15);
    EXPECT_TRUE(test::Near(barrel.LocalScale(), {1, 1, 3}));
}

}  // namespace
}  // namespace petri
