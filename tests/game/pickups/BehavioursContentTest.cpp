/*
 * Checks that the embedded templates and two scenes carry the toolkit behaviours they depend on,
 * wired to the right targets. The fixture loads the content before each test, and Root then reads
 * a template directly, without spawning an instance. Calls searches an authored event for a
 * reaction with a given call and target. The scene test at the end starts a real scene instead,
 * because hiding the markers happens only in play.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/Content.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/toolkit/behaviours/AnimationPlayer.h"
#include "game/toolkit/behaviours/ColliderEventHandler.h"
#include "game/toolkit/behaviours/DisableSelfCollisions.h"
#include "game/toolkit/behaviours/RandomTimeEventHandler.h"
#include "game/toolkit/behaviours/ShowInEditorOnly.h"
#include "game/toolkit/pool/ReturnToPoolOnStop.h"
#include "tests/game/level/ShippedSceneTest.h"

namespace petri {
namespace {

class BehavioursContentTest : public ::testing::Test {
protected:
    // Registration comes before loading, so that the loader knows the game's types. A failed
    // assertion here makes the test framework skip the test body, so no test looks up templates in
    // content that did not load.
    void SetUp() override {
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    static const GameObject& Root(const std::string& name) { return Content::Instance().FindTemplate(name).Root(); }
    // The call's target is that very component of the template.
    template <class... Args>
    static bool Calls(const AuthoredEvent<Args...>& event, ReactionCall call, const Component* target) {
        // A null target counts as no match. Otherwise a component missing from the template would
        // match a reaction whose own target was left unset, and the check would pass.
        for (const Reaction& reaction : event.calls)
            if (reaction.call == call && target && reaction.target.Get() == target) return true;
        return false;
    }

    World world;
};

TEST_F(BehavioursContentTest, TheChestHopsWhenTheLocomotiveTouchesIt) {
    const GameObject& chest = Root("Chest");
    const auto* player = chest.GetComponent<AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(chest.GetComponent<Animation>(), nullptr);
    const auto* touch = chest.GetComponent<ColliderEventHandler>();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(Calls(touch->onTriggerEnter, ReactionCall::PlayAnimation, player));
    EXPECT_EQ(touch->filterByTag, "Player");
    // The filter is a bit mask with one bit per layer: layer 3, for example, would be tested as 1
    // << 3 = 8. The locomotive's bit must be in it, or the tag match alone would not let the touch
    // through.
    EXPECT_NE(touch->filterByLayer & (1u << Root("Locomotive_Ram").Layer()), 0u);
}

TEST_F(BehavioursContentTest, TheChestGlintsAgainAndAgainAtRandomTimes) {
    const GameObject& chest = Root("Chest");
    const auto* timer = chest.GetComponent<RandomTimeEventHandler>();
    ASSERT_NE(timer, nullptr);
    // The event restarts the timer that raised it; without this reaction the chest would glint
    // once and then stop.
    EXPECT_TRUE(Calls(timer->_event, ReactionCall::StartTimer, timer));
    const Transform* sparkle = chest.transform().Find("Model/Sparkle");
    ASSERT_NE(sparkle, nullptr);
    // If the sparkle has no particle system, the lookup gives null and Calls returns false, so
    // this covers the component as well.
    EXPECT_TRUE(Calls(timer->_event, ReactionCall::PlayParticles, sparkle->gameObject().GetComponent<ParticleSystem>()));
}

TEST_F(BehavioursContentTest, EveryChainWormsOwnCollidersIgnoreEachOther) {
    for (const char* worm : {"Worm", "Worm_Big", "Worm_Giant"}) {
        SCOPED_TRACE(worm);
        const GameObject& root = Root(worm);
        EXPECT_NE(root.GetComponent<DisableSelfCollisions>(), nullptr);
        // The search includes inactive children. Ignoring collisions within a worm matters only
        // when it has several colliders.
        EXPECT_GE(root.GetComponentsInChildren<Collider>(true).size(), 3u);
    }
}

TEST_F(BehavioursContentTest, TheMergeEffectGoesBackToItsPoolWhenItsParticlesStop) {
    const GameObject& effect = Root("WagonMergeEffect");
    EXPECT_NE(effect.GetComponent<ReturnToPoolOnStop>(), nullptr);
    const auto* particles = effect.GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The return to the pool hangs on the stop callback, so another stop action would leave the
    // effect out of it. Looping must be off too, since looping particles do not stop by
    // themselves.
    EXPECT_EQ(particles->stopAction, ParticleStopAction::Callback);
    EXPECT_FALSE(particles->looping);
}

class EditorMarkersSceneTest : public test::ShippedSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(EditorMarkersSceneTest, TheArenaMarkersAreThereAndHiddenInPlay) {
    StandIn(0);
    StartScene(GetParam(), [](GameData&) {});
    // The search has to include inactive objects, because the markers are expected to be switched
    // off by now.
    const auto* markers = world.FindObjectOfType<ShowInEditorOnly>(true);
    ASSERT_NE(markers, nullptr);
    EXPECT_NE(markers->transform().Find("LocomotiveStart"), nullptr);
    EXPECT_FALSE(markers->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EditorMarkersSceneTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "Level" : "Tutorial"; });

}  // namespace
}  // namespace petri
