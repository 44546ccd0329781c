/*
 * Checks that a scene load requested during a frame waits for that frame to end, and that an
 * object marked to persist comes through it. Recorders in both scenes log the handover.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "support/Recorder.h"

namespace petri {
namespace {

using test::Recorder;

TEST(SceneLoadTest, LoadRequestedMidFrameTakesEffectAfterItAndKeepsSurvivors) {
    std::vector<std::string> log;
    World world;
    world.RegisterScene(0, "first", [&] { GameObject::Create("first-object").AddComponent<Recorder>(&log, "first"); });
    world.RegisterScene(1, "second", [&] { GameObject::Create("second-object").AddComponent<Recorder>(&log, "second"); });
    // Outside a frame the load happens at once, so the first object is already awake when the log
    // is cleared below.
    world.LoadScene(0);
    auto& survivor = GameObject::Create("survivor");
    world.DontDestroyOnLoad(survivor);

    struct Loader : Component {
        bool sceneStillFirst = false;
        void Update() override {
            World::Instance().LoadScene(1);
            sceneStillFirst = World::Instance().ActiveScene().Index() == 0;
        }
    };
    auto& loader = survivor.AddComponent<Loader>();
    log.clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(loader.sceneStillFirst);
    EXPECT_EQ(world.ActiveScene().Index(), 1);
    // The old scene is torn down completely before the new one wakes. There is no second.Start, as
    // the frame's steps are already over.
    EXPECT_EQ(log, (std::vector<std::string>{"first.Start", "first.OnDisable", "first.OnDestroy", "second.Awake", "second.OnEnable"}));
    EXPECT_EQ(world.FindObjectOfType<Loader>(), &loader);
}

}  // namespace
}  // namespace petri
