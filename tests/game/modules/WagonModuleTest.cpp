/*
 * Checks when a wagon module acts, how its offset delays it and how it follows the game state and
 * its wagon's death. CountingModule stands in for a real weapon and only notes the time of each
 * action. Driven modules are ticked on each physics step by the rig, while undriven ones serve to
 * check the event listeners alone.
 */
#include "game/modules/WagonModule.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "tests/game/modules/ModuleRig.h"

namespace petri {
namespace {

using test::ModuleRig;

// Notes the game time of every action.
class CountingModule : public FieldComponent<CountingModule, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        // Passes on the base fields only; the list of actions is not offered as a field.
        WagonModule::Fields(v);
    }
    void Action() override { actions.push_back(Time::Seconds()); }
    std::vector<float> actions;
};

TEST(WagonModuleTest, EqualModulesAreStaggeredByTheirOffset) {
    World world;
    ModuleRig rig;
    std::vector<CountingModule*> modules;
    for (int i = 1; i <= 3; ++i) {
        modules.push_back(&rig.Carry<CountingModule>());
        modules.back()->SetOffset(i);
    }
    world.RunFor(3.5, 0.02);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(modules[static_cast<std::size_t>(i)]->actions.size(), 1u) << i;
        const float first = modules[static_cast<std::size_t>(i)]->actions.front();
        // Each offset step adds 0.1 s to the 3 s wait, so the modules are due at 3.1, 3.2 and 3.3
        // s. They act on the first step after that, up to 0.02 s late.
        const float due = 3.0f + 0.1f * static_cast<float>(i + 1);
        EXPECT_GT(first, due - 1e-4f) << i;
        EXPECT_LE(first, due + 0.02f + 1e-4f) << i;
    }
}

TEST(WagonModuleTest, ActsOnlyInGameAndCatchesUpOnItsFirstTickBack) {
    World world;
    ModuleRig rig;
    auto& module = rig.Carry<CountingModule>();
    // Lets the module run its first frames, so that it already listens when the state changes.
    world.RunFor(0.1, 0.02);
    StateController::Instance().SetState(GameState::WaveCompleted);
    world.RunFor(4.0, 0.02);
    EXPECT_TRUE(module.actions.empty());
    StateController::Instance().SetState(GameState::Game);
    world.RunFrames(1, 0.02);
    ASSERT_EQ(module.actions.size(), 1u);
    // 0.1 s, then 4 s outside the game, then one frame of 0.02 s make 4.12 s. The wait ran out
    // meanwhile, yet only one action follows.
    EXPECT_NEAR(module.actions.front(), 4.12f, 0.03f);
}

TEST(WagonModuleTest, InitArmsTheModuleAndFollowsTheWagonsDeath) {
    World world;
    ModuleRig rig;
    auto& module = rig.Carry<CountingModule>(Vec3::Zero(), false);
    EXPECT_EQ(module.CurrentState(), GameState::Game);
    Wagon& wagon = *module.Wagon();
    EXPECT_EQ(wagon.onDeath.Count(), 1u);
    wagon.onDeath.Invoke();
    // The module's listener takes itself off when the wagon dies.
    EXPECT_EQ(wagon.onDeath.Count(), 0u);
}

TEST(WagonModuleTest, HearsStateChangesFromItsFirstFrame) {
    World world;
    ModuleRig rig;
    auto& module = rig.Carry<CountingModule>(Vec3::Zero(), false);
    world.RunFrames(1);
    StateController::Instance().SetState(GameState::WaveChange);
    EXPECT_EQ(module.CurrentState(), GameState::WaveChange);
    const std::size_t listeners = StateController::Instance().OnGameStateChanged.Count();
    Destroy(module);
    world.RunFrames(1);
    // A destroyed module must leave the event, or the next state change would call into a dead
    // object.
    EXPECT_EQ(StateController::Instance().OnGameStateChanged.Count(), listeners - 1);
}

}  // namespace
}  // namespace petri
