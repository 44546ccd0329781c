/*
 * Tests the tweens built from several parts: a pose tween that moves, turns and scales together, a
 * waypoint path, moves of an interface rectangle, and chains that run one step after another.
 * Components are made inside a batch so that their fields are set before creation, then run in
 * fixed frames and compared with positions worked out by hand. Where a tween lacks what it needs,
 * a marker or a rectangle, a log message is expected in place of a run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/toolkit/tween/MoveAnchorSequence.h"
#include "game/toolkit/tween/MoveAnchoredTween.h"
#include "game/toolkit/tween/PathTween.h"
#include "game/toolkit/tween/SequenceTweenAnimations.h"
#include "game/toolkit/tween/TransformTween.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;

template <class T>
T& Make(GameObject& object, const std::function<void(T&)>& setUp) {
    // The batch stays open until the return, so the writes made by setUp land before the component
    // is created. setUp is called once and not kept, so its lambda may capture the caller's locals
    // by reference.
    World::BuildBatch batch(World::Instance());
    T& component = object.AddComponent<T>();
    setUp(component);
    return component;
}

// Markers are ordinary objects whose transforms serve as poses and waypoints; the position is in
// world space, the scale is local.
Transform& Marker(Vec3 position, Vec3 euler, Vec3 scale) {
    Transform& marker = GameObject::Create("marker").transform();
    marker.SetPosition(position);
    marker.SetEulerAngles(euler);
    marker.SetLocalScale(scale);
    return marker;
}

TEST(ComposedTweensTest, TransformTweenGoesToTheMarkersPose) {
    World world;
    Transform& from = Marker({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    Transform& to = Marker({4, 0, 0}, {0, 90, 0}, {3, 3, 3});
    TransformTween& tween = Make<TransformTween>(GameObject::Create("door"), [&](TransformTween& t) {
        t.SetValue(from, true);
        t.SetValue(to, false);
        t.needMove = t.needRotate = t.needScale = true;
        t.duration = 1.0f;
    });
    tween.Execute(true);
    // Half of the 1 s run: x is halfway from 0 to 4, the turn halfway to 90 degrees, and the scale
    // (1 + 3) / 2 = 2.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(tween.transform().Position(), {2, 0, 0}));
    EXPECT_TRUE(test::SameRotation(tween.transform().Rotation(), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(test::Near(tween.transform().LocalScale(), {2, 2, 2}));
    tween.Stop();  // all three back at the start
    EXPECT_TRUE(test::Near(tween.transform().Position(), {0, 0, 0}));
    EXPECT_TRUE(test::Near(tween.transform().LocalScale(), {1, 1, 1}));
    tween.Execute(true);
    world.RunFrames(4, kFrame);
    EXPECT_TRUE(tween.IsCompleted());
    // Rotation and scale have tweens of their own, so the end of the run must be checked on them
    // as well.
    EXPECT_FALSE(tween.rotationTween.IsActive());
    EXPECT_FALSE(tween.scaleTween.IsActive());
    // Resetting must still reach the start pose after the run is over, when the rotation and scale
    // tweens are no longer active.
    tween.ResetValue(true);
    EXPECT_TRUE(test::SameRotation(tween.transform().Rotation(), Quat::Identity()));
}

TEST(ComposedTweensTest, TransformTweenWithoutItsMarkerDoesNotRun) {
    World world;
    LogCapture log;
    TransformTween& tween = Make<TransformTween>(GameObject::Create("door"), [](TransformTween& t) { t.duration = 1; });
    tween.Execute(true);
    EXPECT_TRUE(log.Contains("has no marker"));
    EXPECT_FALSE(tween.currTween.IsActive());
}

TEST(ComposedTweensTest, PathTweenRunsThroughTheWaypointsAndResetsToWhereItStood) {
    World world;
    GameObject& mover = GameObject::Create("mover");
    // Neither waypoint lies here, so a reset to this spot cannot be mistaken for a return to the
    // start of the path.
    mover.transform().SetPosition({0, 0, -2});
    Transform& a = Marker({0, 0, 0}, {}, Vec3::One());
    Transform& b = Marker({0, 0, 4}, {}, Vec3::One());
    PathTween& tween = Make<PathTween>(mover, [&](PathTween& t) {
        t.path = {&a, &b};
        t.duration = 1.0f;
        t.easeType = Ease::Linear;
    });
    ASSERT_EQ(tween.pathPos.size(), 2u);
    EXPECT_TRUE(test::Near(tween.pathPosReverse[0], {0, 0, 4}));
    tween.Execute(true);
    // The run begins where the mover stands: from -2 through 0 to 4 is 6 units, so half the time
    // at linear speed covers 3 and reaches z = 1.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(mover.transform().Position(), {0, 0, 1}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(mover.transform().Position(), {0, 0, 4}));
    tween.ResetValue(false);
    EXPECT_TRUE(test::Near(mover.transform().Position(), {0, 0, -2}));

    // On a path, SetValue adds to the waypoints already taken from the markers instead of
    // replacing them, which makes three.
    tween.SetValue({{1, 0, 0}}, true);
    EXPECT_EQ(tween.pathPos.size(), 3u);
    EXPECT_TRUE(test::Near(tween.pathPos[2], {1, 0, 0}));
    EXPECT_TRUE(test::Near(tween.pathPosReverse[0], {1, 0, 0}));  // reversed after adding
}

TEST(ComposedTweensTest, AnchoredMovesNeedARectangle) {
    World world;
    GameObject& panel = GameObject::CreateWith<RectTransform>("panel");
    auto& rect = static_cast<RectTransform&>(panel.transform());
    MoveAnchoredTween& tween = Make<MoveAnchoredTween>(panel, [](MoveAnchoredTween& t) {
        t.SetValue({0, -100}, true);
        t.SetValue({0, 100}, false);
        t.duration = 1.0f;
    });
    EXPECT_TRUE(test::Near(rect.AnchoredPosition(), {0, -100}));
    // The panel already stands at the start value; 0.5 s then covers half of the 200 units, from
    // -100 to 0.
    tween.Execute(true);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(rect.AnchoredPosition(), {0, 0}));

    LogCapture log;
    int completes = 0;
    // This object has a plain Transform, so there is no anchored position to move. Four frames are
    // 1 s, twice the duration, and still nothing may complete.
    MoveAnchoredTween& plain =
        Make<MoveAnchoredTween>(GameObject::Create("plain"), [](MoveAnchoredTween& t) { t.duration = 0.5f; });
    plain.onComplete.Add([&] { ++completes; });
    plain.Execute(true);
    world.RunFrames(4, kFrame);
    EXPECT_TRUE(log.Contains("not an interface rectangle"));
    EXPECT_EQ(completes, 0);
}

TEST(ComposedTweensTest, MoveAnchorSequenceWaitsTheDelayTwice) {
    World world;
    GameObject& panel = GameObject::CreateWith<RectTransform>("panel");
    auto& rect = static_cast<RectTransform&>(panel.transform());
    MoveAnchorSequence& tween = Make<MoveAnchorSequence>(panel, [](MoveAnchorSequence& t) {
        t.SetValue({0, 0}, true);
        t.SetValue({100, 0}, false);
        t.duration = 1.0f;
        t.delay = 0.25f;
    });
    int completes = 0;
    tween.onComplete.Add([&] { ++completes; });
    tween.Execute(true);
    // No tween is active straight after Execute: one 0.25 s delay passes first and a second one
    // before the panel moves, so the move spans 0.5 s to 1.5 s.
    EXPECT_FALSE(tween.currTween.IsActive());
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(rect.AnchoredPosition(), {0, 0}));
    // At 1.0 s the move is half done, and out-quad gives 1 - (1 - 0.5)^2 = 0.75 of the 100 units.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(rect.AnchoredPosition(), {75, 0}));  // the move's own out-quad under the linear sequence
    tween.Stop();
    EXPECT_TRUE(test::Near(rect.AnchoredPosition(), {0, 0}));
    tween.Execute(true);
    // Six frames are the full 1.5 s. A count of 1 also shows that the stopped run reported no
    // completion.
    world.RunFrames(6, kFrame);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsCompleted());

    tween.Execute(false);
    world.RunFrames(2, kFrame);
    // The backward run is 0.5 s in. Eight more frames, 2 s, would carry it past its end, so a
    // surviving callback would raise the count. The references tween and rect must not be used
    // from here on.
    Destroy(panel);  // the sequence goes with it: nothing calls back into the component
    world.RunFrames(8, kFrame);
    EXPECT_EQ(completes, 1);
}

TEST(ComposedTweensTest, SequenceOfPopInsCompletesAfterItsEntries) {
    World world;
    GameObject& menu = GameObject::Create("menu");
    Transform* items[3];
    std::vector<int> finished;
    SequenceTweenAnimations& chain = Make<SequenceTweenAnimations>(menu, [&](SequenceTweenAnimations& s) {
        for (int i = 0; i < 3; ++i) {
            items[i] = &GameObject::Create("item", &menu.transform()).transform();
            DataTween entry;
            entry.Transform = items[i];
            entry.From = 0.0f;
            entry.To = 1.0f;
            entry.Duration = 0.2f;
            entry.Ease = Ease::OutBack;
            // The index is captured by value because the loop variable is gone by the time the
            // entry completes.
            entry.onComplete.Add([&finished, i] { finished.push_back(i); });
            s.AddTween(std::move(entry));
        }
    });
    // Switching the menu off and on again starts the chain at a known time, after the completion
    // listener is attached.
    menu.SetActive(false);
    ASSERT_EQ(chain.tweens().size(), 3u);
    double completedAt = -1;
    chain.OnCompleteEvent().Add([&] { completedAt = Time::SecondsPrecise(); });
    const double enabledAt = Time::SecondsPrecise();
    menu.SetActive(true);
    // All three items take their From scale at once, including those whose turn comes later.
    for (Transform* item : items) EXPECT_TRUE(test::Near(item->LocalScale(), Vec3::Zero()));
    // Entries end at 0.2, 0.4 and 0.6 s. Eleven frames reach 0.55 s, so two have finished; two
    // more frames reach 0.65 s.
    world.RunFrames(11, 0.05);
    EXPECT_LT(completedAt, 0);
    EXPECT_EQ(finished, (std::vector<int>{0, 1}));
    world.RunFrames(2, 0.05);
    // Completion is noticed on a frame, so it may lie one 0.05 s step away from 0.6; the 1e-9
    // absorbs rounding.
    EXPECT_NEAR(completedAt - enabledAt, 0.6, 0.05 + 1e-9);
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    for (Transform* item : items) EXPECT_TRUE(test::Near(item->LocalScale(), Vec3::One()));
}

}  // namespace
}  // namespace petri
