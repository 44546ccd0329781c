/*
 * Exercises a handler that keeps distinct actions and runs them together, and a hash collection
 * with set behaviour. The handler tests add actions, check Count, then judge Invoke by its side
 * effects; its last argument says whether the stored actions are dropped afterwards. The
 * collection tests cover duplicates, null, removal and bounded copying.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/ads/ActionsHandler.h"
#include "game/ads/ObjectsHashCollection.h"

namespace petri {
namespace {

struct Counter {
    int calls = 0;
    std::vector<bool> values;
    void Hit() { ++calls; }
    // Adds 100 so that a total shows which methods ran: 101 is one Hit and one Other, while a
    // duplicate Hit would give 102.
    void Other() { calls += 100; }
    void Take(bool value) { values.push_back(value); }
};

TEST(ActionsHandlerTest, TheSameOperationOnTheSameObjectRunsOnce) {
    Counter a, b;
    ActionsHandler<> handler;
    handler.Add(Action<>(&a, &Counter::Hit));
    handler.Add(Action<>(&a, &Counter::Hit));
    handler.Add(Action<>(&a, &Counter::Other));
    handler.Add(Action<>(&b, &Counter::Hit));
    EXPECT_EQ(handler.Count(), 3u);
    handler.Invoke(false);
    EXPECT_EQ(a.calls, 101);
    EXPECT_EQ(b.calls, 1);
}

TEST(ActionsHandlerTest, FreeCallbacksEqualOnlyTheirOwnCopies) {
    int calls = 0;
    // Both lambdas read the same, but equality follows copies of one Action, so {first, first,
    // second} leaves two entries.
    const Action<> first([&calls] { ++calls; });
    const Action<> second([&calls] { ++calls; });
    ActionsHandler<> handler;
    handler.AddRange(std::vector{first, first, second});
    EXPECT_EQ(handler.Count(), 2u);
    EXPECT_TRUE(handler.Contains(first));
    handler.Invoke(true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(handler.Count(), 0u);
}

TEST(ActionsHandlerTest, EmptyCallbacksAreIgnored) {
    ActionsHandler<> handler;
    handler.Add(Action<>());
    handler.Add(Action<>(std::function<void()>()));
    handler.AddRange({});
    EXPECT_EQ(handler.Count(), 0u);
}

TEST(ActionsHandlerTest, InvokePassesTheValueAndKeepsOrClears) {
    Counter counter;
    ActionsHandler<bool> handler;
    handler.Add(Action<bool>(&counter, &Counter::Take));
    // False keeps the action for the second call, which then clears it. The third call finds
    // nothing, so its true is missing from the values.
    handler.Invoke(true, false);
    handler.Invoke(false, true);
    handler.Invoke(true, true);
    EXPECT_EQ(counter.values, (std::vector<bool>{true, false}));
}

TEST(ActionsHandlerTest, CallbacksAddedWhileClearingAreKeptForTheNextInvoke) {
    ActionsHandler<> handler;
    int later = 0;
    // The inner action is added while Invoke is clearing. It must neither run in that pass nor be
    // wiped by it.
    handler.Add(Action<>([&] { handler.Add(Action<>([&later] { ++later; })); }));
    handler.Invoke(true);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(handler.Count(), 1u);
    handler.Invoke(true);
    EXPECT_EQ(later, 1);
}

TEST(ObjectsHashCollectionTest, SetOperations) {
    int x = 1, y = 2;
    ObjectsHashCollection<int*> set;
    set.Add(&x);
    set.Add(&x);
    set.Add(nullptr);
    set.Add(&y);
    EXPECT_TRUE(set.IsReadOnly());
    EXPECT_EQ(set.Count(), 2u);
    EXPECT_TRUE(set.Remove(&x));
    EXPECT_FALSE(set.Remove(&x));
    EXPECT_FALSE(set.Contains(&x));
    set.RemoveRange(std::vector<int*>{&y});
    EXPECT_EQ(set.Count(), 0u);
    set.AddRange(std::vector<int*>{&x, &y});
    set.Clear();
    EXPECT_EQ(set.begin(), set.end());
}

TEST(ObjectsHashCollectionTest, CopyToNeedsRoomForEveryItem) {
    ObjectsHashCollection<std::string> set;
    set.AddRange(std::vector<std::string>{"a", "b"});
    std::array<std::string, 3> room{"", "", "kept"};
    EXPECT_TRUE(set.CopyTo(room, 0));
    // Hash order is not fixed, so either order of the two items is accepted.
    EXPECT_EQ(room[0] + room[1], room[0] == "a" ? "ab" : "ba");
    EXPECT_EQ(room[2], "kept");
    std::array<std::string, 3> tight{"x", "x", "x"};
    // Two items from index 2 would need slots 2 and 3 of a three-slot array. A refused copy must
    // leave the target untouched.
    EXPECT_FALSE(set.CopyTo(tight, 2));
    EXPECT_FALSE(set.CopyTo(tight, 4));
    EXPECT_EQ(tight, (std::array<std::string, 3>{"x", "x", "x"}));
}

}  // namespace
}  // namespace petri
