/*
 * Small reusable behaviours are tested one at a time: haptics, collider filters, a random timer,
 * self-collision and events written in content. Where a component reads its fields on being
 * enabled, the object is made inactive, set up and only then activated. Haptics and the saved
 * record live in static state, so the haptic test resets them before and after itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineKinds.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "game/data/LocalStorage.h"
#include "game/toolkit/behaviours/BehaviourKinds.h"
#include "game/toolkit/behaviours/ColliderEventHandler.h"
#include "game/toolkit/behaviours/DisableSelfCollisions.h"
#include "game/toolkit/behaviours/Haptic.h"
#include "game/toolkit/behaviours/RandomTimeEventHandler.h"
#include "tests/game/train/FieldSetter.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

struct HapticCase {
    const char* name;
    bool hasSettings;
    bool haptic;
    // The number of patterns expected after one Activate, which is 0 or 1.
    std::size_t played;
};

class HapticTest : public ::testing::TestWithParam<HapticCase> {};

TEST_P(HapticTest, PlaysItsPatternOnlyWhileHapticsAreOn) {
    World world;
    LocalStorage::ResetForTests();
    Haptics::ResetForTests();
    auto record = std::make_shared<GameData>();
    // Without settings the optional stays empty, and the component has to fill it in itself.
    if (GetParam().hasSettings) record->GameSettings = GameSettings{GetParam().haptic};
    LocalStorage::SetGameData(record);
    LogCapture log;
    GameObject::Create("Bomb").AddComponent<Haptic>().Activate();
    // Fatal on a mismatch, because the first entry is read below and must exist.
    ASSERT_EQ(Haptics::Played().size(), GetParam().played);
    if (GetParam().played > 0) {
        EXPECT_EQ(Haptics::Played()[0], HapticPatterns::RigidImpact);
        EXPECT_EQ(log.Lines().back().level, LogLevel::Debug);
    }
    // A record without settings gets them, with haptics on.
    ASSERT_TRUE(record->GameSettings.has_value());
    LocalStorage::ResetForTests();
    Haptics::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Settings, HapticTest,
                         ::testing::Values(HapticCase{"SwitchedOn", true, true, 1}, HapticCase{"SwitchedOff", true, false, 0},
                                           HapticCase{"NoSettingsYet", false, false, 1}),
                         test::CaseName{});

struct FilterCase {
    const char* name;
    int layer;
    const char* tag;
    const char* filterTag;
    int calls;
};

class ColliderEventHandlerTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ColliderEventHandlerTest, PassesOnlyListedLayersAndTheExactTag) {
    World world;
    auto& handler = GameObject::Create("Sensor").AddComponent<ColliderEventHandler>();
    // One bit for each layer: bits 9 and 11 give 512 + 2048 = 2560. Layer 8 is bit 256, which is
    // not in the mask, so it is refused whatever its tag.
    handler.filterByLayer = (1u << 9) | (1u << 11);
    handler.filterByTag = GetParam().filterTag;
    int calls = 0;
    handler.onTriggerEnter.Add([&](Collider&) { ++calls; });
    GameObject& other = GameObject::Create("Other");
    other.SetLayer(GetParam().layer);
    other.SetTag(GetParam().tag);
    // The handler is called directly, so the filter is tested without the physics engine deciding
    // which pairs meet.
    handler.OnTriggerEnter(other.AddComponent<SphereCollider>());
    EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Filters, ColliderEventHandlerTest,
                         ::testing::Values(FilterCase{"ListedLayerNoTagFilter", 9, "Anything", "", 1},
                                           FilterCase{"UnlistedLayer", 8, "Player", "", 0},
                                           FilterCase{"ExactTag", 11, "Player", "Player", 1},
                                           FilterCase{"OtherTag", 11, "Wagon", "Player", 0},
                                           FilterCase{"TagOnUnlistedLayer", 8, "Player", "Player", 0}),
                         test::CaseName{});

TEST(RandomTimeEventHandlerTest, AFixedRangeFiresExactlyThatLongAfterEachEnable) {
    World world;
    GameObject& object = GameObject::Create("Timer");
    // Kept inactive until the range and the listener are set, because enabling starts the timer.
    object.SetActive(false);
    auto& handler = object.AddComponent<RandomTimeEventHandler>();
    // With both ends at 2 the random pick can only be 2 seconds, which makes the moment of firing
    // predictable.
    test::SetField(handler, "_timeRange", Vec2{2, 2});
    int fired = 0;
    handler._event.Add([&] { ++fired; });
    for (int enable = 1; enable <= 2; ++enable) {
        object.SetActive(true);
        // Steps of 0.02 s bring the timer to 1.98 s, just short of firing. The next two steps
        // reach 2.02 s and cross the mark, which leaves room for rounding.
        world.RunFor(1.98, 0.02);
        EXPECT_EQ(fired, enable - 1);
        world.RunFor(0.04, 0.02);
        EXPECT_EQ(fired, enable);
        // Three more seconds are longer than the range, so a timer that repeated by itself would
        // be caught here.
        world.RunFor(3.0, 0.02);
        EXPECT_EQ(fired, enable);
        // Disabling readies the next round: the following enable must start a full 2 seconds
        // again.
        object.SetActive(false);
    }
}

TEST(DisableSelfCollisionsTest, ThreeCollidersMakeThreeIgnoredPairs) {
    World world;
    GameObject& root = GameObject::Create("Body");
    // The body stays inactive while its parts are added, so all three colliders are in place when
    // the component is enabled.
    root.SetActive(false);
    auto& a = root.AddComponent<BoxCollider>();
    auto& b = GameObject::Create("Arm", &root.transform()).AddComponent<SphereCollider>();
    auto& c = GameObject::Create("Leg", &root.transform()).AddComponent<BoxCollider>();
    auto& outsider = GameObject::Create("Other").AddComponent<BoxCollider>();
    root.AddComponent<DisableSelfCollisions>();
    root.SetActive(true);
    // Three colliders form 3 * 2 / 2 = 3 pairs, and each is checked, including the two children
    // with each other. The outsider is not under the body and keeps colliding with it.
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, b));
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, c));
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, c));
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, outsider));
}

// A copy of a template whose timer restarts itself and plays a child's sparkle: the calls reach the
// copy's own components, once per second.
TEST(AuthoredEventTest, ContentCallsRunOnTheCopysComponentsEachTimeTheEventFires) {
    World world;
    // Both sets of kinds must be known before the load, since the template names components from
    // the engine and from the behaviours.
    RegisterEngineKinds();
    RegisterBehaviourKinds();
    const LoadResult loaded = Content::Instance().LoadFiles({{"templates/Twinkle.json", R"({
      "name": "Twinkle",
      "components": [{"kind": "RandomTimeEventHandler", "fields": {"_timeRange": [1, 1], "_event": {"calls": [
        {"target": ":RandomTimeEventHandler", "call": "StartTimer"},
        {"target": "Sparkle:ParticleSystem", "call": "PlayParticles"}]}}}],
      "children": [{"name": "Sparkle", "components": [{"kind": "ParticleSystem", "fields": {
        "playOnAwake": false, "duration": 0.1, "rateOverTime": 0, "bursts": [{"time": 0, "count": 3}]}}]}]
    })"}});
    ASSERT_TRUE(loaded.Ok()) << loaded.ToString();
    GameObject& copy = Content::Instance().FindTemplate("Twinkle").Instantiate();
    auto& sparkle = *copy.transform().Find("Sparkle")->gameObject().GetComponent<ParticleSystem>();
    // Each second the timer fires, plays the sparkle and starts itself again.
    std::vector<int> startFrames;
    bool wasEmitting = false;
    // 175 steps of 0.02 s are 3.5 s, enough for firings near 1, 2 and 3 seconds but not for a
    // fourth.
    for (int frame = 1; frame <= 175; ++frame) {
        world.RunFor(0.02, 0.02);
        // Counts only the change from still to emitting. A burst lasts 0.1 s, about five steps, so
        // it has ended well before the next one and every firing gives one entry.
        if (sparkle.IsEmitting() && !wasEmitting) startFrames.push_back(frame);
        wasEmitting = sparkle.IsEmitting();
    }
    ASSERT_EQ(startFrames.size(), 3u);
    // A second is 50 steps, so the starts are expected near 50, 100 and 150. The two steps of
    // tolerance take up rounding and the order of updates.
    for (std::size_t i = 0; i < startFrames.size(); ++i) EXPECT_NEAR(startFrames[i], 50 * (i + 1), 2) << i;
}

TEST(AuthoredEventTest, ACallOnTheWrongKindOfTargetIsLoggedAndSkipped) {
    World world;
    GameObject& object = GameObject::Create("Sparkle");
    // Inactive while playOnAwake is switched off, or the particles could already be playing when
    // the last check is made.
    object.SetActive(false);
    auto& sparkle = object.AddComponent<ParticleSystem>();
    sparkle.playOnAwake = false;
    object.SetActive(true);
    AuthoredEvent<> event;
    // The target exists but is a particle system, which an animation call cannot use.
    event.calls = {{Ref<Component>(&sparkle), ReactionCall::PlayAnimation}};
    LogCapture log;
    event.Invoke();
    EXPECT_TRUE(log.Contains("The reaction PlayAnimation on \"Sparkle\" needs another kind of target"));
    EXPECT_FALSE(sparkle.IsPlaying());
}

}  // namespace
}  // namespace petri
