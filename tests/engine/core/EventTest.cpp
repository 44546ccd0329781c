/*
 * Pins the order and timing of Event callbacks. They run in the order added, and each Invoke works
 * on the callbacks present when it began, so adding or removing from inside a callback shows only
 * at the next Invoke. Lambdas are removed by the Key that Add returns, member callbacks by target
 * and method. Listener writes into a shared log, so one vector shows who ran, in what order and
 * with which value.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace petri {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(EventTest, InvokesInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    EXPECT_TRUE(e.Remove(&a, &Listener::OnValue));  // removes the last match only
    log.clear();
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
    // The first call takes the one subscription a has left, so the second finds none and turns the
    // whole condition false.
    EXPECT_FALSE(e.Remove(&a, &Listener::OnValue) && e.Remove(&a, &Listener::OnValue));
}

TEST(EventTest, CallbackRemovingItselfStillRunsThisTimeButNotNext) {
    Event<> e;
    int selfCalls = 0, otherCalls = 0;
    // Declared ahead of the lambda that captures it by reference; Add fills it in before Invoke
    // first reads it.
    Event<>::Key self = 0;
    self = e.Add([&] {
        ++selfCalls;
        e.Remove(self);
    });
    e.Add([&] { ++otherCalls; });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 2);
}

TEST(EventTest, CallbackAddedDuringInvocationWaitsForTheNextOne) {
    Event<> e;
    int added = 0;
    bool once = false;
    e.Add([&] {
        if (!once) e.Add([&] { ++added; });
        once = true;
    });
    e.Invoke();
    EXPECT_EQ(added, 0);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, RemovingALaterCallbackDuringInvocationStillCallsItThisTime) {
    Event<> e;
    int laterCalls = 0;
    Event<>::Key later = 0;
    e.Add([&] { e.Remove(later); });
    later = e.Add([&] { ++laterCalls; });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(laterCalls, 1);
}

TEST(EventTest, KeysDoNotRemoveMemberCallbacksAndRemoveAllTakesOneTarget) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    // Only a member callback is subscribed at this point, so a key of 0 has to find nothing.
    EXPECT_FALSE(e.Remove(Event<int>::Key{0}));
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.RemoveAll(&a);
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b3"}));
}

}  // namespace
}  // namespace petri
