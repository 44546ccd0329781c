/*
 * Pins down how the shared state controller stores a state and notifies its listeners. SetState
 * stores the new state first, then calls the OnGameStateChanged listeners, then raises the event
 * that belongs to the current state. The tests record these calls as strings and compare the whole
 * sequence, including nested changes and callbacks added or removed while an event runs. The
 * controller is one shared instance, so the fixture resets it before and after each test.
 */
#include "game/core/StateController.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace petri {
namespace {

using Calls = std::vector<std::string>;

// A fresh holder for each test, and none left behind for the next.
struct FreshStates {
    FreshStates() { StateController::ResetForTests(); }
    ~FreshStates() { StateController::ResetForTests(); }
};

class StateControllerTest : public ::testing::Test {
protected:
    // Must stay the first member: members are built in declaration order, so the reset happens
    // before the next line takes its reference to the instance. It is also destroyed last, and its
    // reset drops the listeners, which hold a pointer to this fixture.
    FreshStates fresh;
    StateController& states = StateController::Instance();
    Calls calls;

    // Records every notification as "changed:<state>" or the per-state event's name.
    void RecordAll() {
        states.OnGameStateChanged.Add([this](GameState s) { calls.push_back("changed:" + std::string(EnumName(s))); });
        // The name is copied into each callback because the list of pairs is a temporary that is
        // gone once the loop ends. The event is reached by pointer, so the subscription lands on
        // the controller itself and not on a copy.
        for (auto [event, name] : PerStateEvents())
            event->Add([this, name = name] { calls.push_back(name); });
    }

    // The pointers lead into the controller behind states, so they are meant for use at once and
    // not for keeping across a reset.
    std::vector<std::pair<Event<>*, std::string>> PerStateEvents() {
        return {{&states.onLevelUp, "onLevelUp"},     {&states.onStart, "onStart"},
                {&states.onWaveChange, "onWaveChange"}, {&states.onStartWave, "onStartWave"},
                {&states.onGame, "onGame"},           {&states.onRevive, "onRevive"},
                {&states.onUnlock, "onUnlock"},       {&states.onWin, "onWin"},
                {&states.onLose, "onLose"},           {&states.onWaveComplete, "onWaveComplete"},
                {&states.onLevelEnd, "onLevelEnd"}};
    }
};

TEST_F(StateControllerTest, AFreshHolderIsInNoneAndResetGivesAFreshOne) {
    EXPECT_EQ(states.CurrentState(), GameState::None);
    states.SetState(GameState::LevelEnd);
    states.onWin.Add([] {});
    // The reset has to drop both the stored state and the subscription made just above. Instance()
    // is asked again afterwards, as the states reference was taken before this reset.
    StateController::ResetForTests();
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::None);
    EXPECT_TRUE(StateController::Instance().onWin.Empty());
}

TEST_F(StateControllerTest, EachStateTellsTheChangeThenItsOwnEvent) {
    const std::vector<std::pair<GameState, std::string>> table = {
        {GameState::LevelUpScreen, "onLevelUp"}, {GameState::StartScreen, "onStart"},
        {GameState::StartWave, "onStartWave"},   {GameState::Game, "onGame"},
        {GameState::Win, "onWin"},               {GameState::Revive, "onRevive"},
        {GameState::Lose, "onLose"},             {GameState::WaveChange, "onWaveChange"},
        {GameState::WaveCompleted, "onWaveComplete"}, {GameState::LevelEnd, "onLevelEnd"},
        {GameState::Unlock, "onUnlock"},
    };
    // One recording serves the whole table. Clearing the calls before each SetState makes the
    // comparison cover exactly two entries, such as "changed:Win" then "onWin", so an event raised
    // for the wrong state would show up as an extra entry.
    RecordAll();
    for (const auto& [state, event] : table) {
        calls.clear();
        states.SetState(state);
        EXPECT_EQ(states.CurrentState(), state);
        EXPECT_EQ(calls, (Calls{"changed:" + std::string(EnumName(state)), event})) << EnumName(state);
    }
}

TEST_F(StateControllerTest, CallbacksSeeTheNewStateAndRunInSubscriptionOrder) {
    // Reading CurrentState inside the first listener proves that the state is stored before anyone
    // is told; otherwise this entry would name None.
    states.OnGameStateChanged.Add(
        [this](GameState) { calls.push_back("first sees " + std::string(EnumName(states.CurrentState()))); });
    states.OnGameStateChanged.Add([this](GameState) { calls.push_back("second"); });
    states.onGame.Add([this] { calls.push_back("game 1"); });
    states.onGame.Add([this] { calls.push_back("game 2"); });
    states.SetState(GameState::Game);
    EXPECT_EQ(calls, (Calls{"first sees Game", "second", "game 1", "game 2"}));
}

// SetState does not compare the new state with the old one, so listeners must cope with hearing
// the same state twice in a row.
TEST_F(StateControllerTest, SettingTheSameStateAgainNotifiesAgain) {
    RecordAll();
    states.SetState(GameState::Game);
    states.SetState(GameState::Game);
    EXPECT_EQ(calls, (Calls{"changed:Game", "onGame", "changed:Game", "onGame"}));
}

TEST_F(StateControllerTest, NoneTellsTheChangeButHasNoEvent) {
    states.SetState(GameState::Win);
    // Recording starts only after Win is set, so the calls hold nothing but the effect of going
    // back to None.
    RecordAll();
    states.SetState(GameState::None);
    EXPECT_EQ(states.CurrentState(), GameState::None);
    EXPECT_EQ(calls, (Calls{"changed:None"}));
}

TEST_F(StateControllerTest, ANestedChangeInTheChangeListenersDecidesTheEventThatFollows) {
    RecordAll();
    // Subscribed after RecordAll, so "changed:Revive" is already recorded when the nested call
    // starts. The test on s ends the nesting after one level, because the inner notification
    // arrives with Lose.
    const auto key = states.OnGameStateChanged.Add([this](GameState s) {
        if (s == GameState::Revive) states.SetState(GameState::Lose);
    });
    states.SetState(GameState::Revive);
    // The nested Lose runs whole; the outer call then raises the event of Lose, not of Revive.
    EXPECT_EQ(calls, (Calls{"changed:Revive", "changed:Lose", "onLose", "onLose"}));
    EXPECT_EQ(states.CurrentState(), GameState::Lose);
    states.OnGameStateChanged.Remove(key);
}

TEST_F(StateControllerTest, ANestedChangeInsideAStateEventRunsWholeBeforeTheRemainingCallbacks) {
    states.OnGameStateChanged.Add([this](GameState s) { calls.push_back("changed:" + std::string(EnumName(s))); });
    states.onWin.Add([this] {
        calls.push_back("win handler");
        states.SetState(GameState::LevelEnd);
    });
    // Stands behind the handler that moves on to LevelEnd. It still runs, since the rest of the
    // onWin callbacks are not cancelled, but by then the current state is no longer Win. A
    // callback that relies on its event's state must therefore check it.
    states.onWin.Add([this] { calls.push_back("after win handler sees " + std::string(EnumName(states.CurrentState()))); });
    states.onLevelEnd.Add([this] { calls.push_back("onLevelEnd"); });
    states.SetState(GameState::Win);
    EXPECT_EQ(calls, (Calls{"changed:Win", "win handler", "changed:LevelEnd", "onLevelEnd",
                            "after win handler sees LevelEnd"}));
}

// An invocation works through the callbacks that were subscribed when it began, so removal takes
// effect from the next one. The first Win raises both counters to 1 although both keys are removed
// during it, and the second Win leaves them there.
TEST_F(StateControllerTest, ACallbackRemovedDuringAnInvocationStillRunsInIt) {
    int selfRemoving = 0;
    int removedByOther = 0;
    // Both keys are declared before the callbacks and captured by reference, because otherKey gets
    // its value only after the first callback has been created. Both are filled in before SetState
    // runs the callbacks.
    Event<>::Key selfKey = 0;
    Event<>::Key otherKey = 0;
    selfKey = states.onWin.Add([&] {
        ++selfRemoving;
        states.onWin.Remove(selfKey);
        states.onWin.Remove(otherKey);
    });
    otherKey = states.onWin.Add([&] { ++removedByOther; });
    states.SetState(GameState::Win);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 1);
    states.SetState(GameState::Win);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 1);
}

TEST_F(StateControllerTest, ACallbackAddedDuringAnInvocationRunsFromTheNextOne) {
    int added = 0;
    bool once = false;
    // The flag limits the test to one extra subscription. On the first Game the new callback is
    // added but not run, so added stays 0; on the second it runs once and added becomes 1.
    states.onGame.Add([&] {
        if (once) return;
        once = true;
        states.onGame.Add([&] { ++added; });
    });
    states.SetState(GameState::Game);
    EXPECT_EQ(added, 0);
    states.SetState(GameState::Game);
    EXPECT_EQ(added, 1);
}

TEST_F(StateControllerTest, TheStateOutlivesASceneLoad) {
    World world;
    world.RegisterScene(1, "level", [] { GameObject::Create("level root"); });
    world.LoadScene(1);
    // The state is set between two loads of the same scene and read after a further frame, so
    // neither the load nor the frame may reset it.
    states.SetState(GameState::LevelEnd);
    world.LoadScene(1);
    world.Frame(0.02);
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::LevelEnd);
}

}  // namespace
}  // namespace petri
