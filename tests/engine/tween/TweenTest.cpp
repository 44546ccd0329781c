/*
 * Checks single tweens from creation to removal: easing, loops, delay, start and end values,
 * callbacks, and control through a TweenHandle or by target. Most values live in a Gauge
 * component, which TweenValue reads and writes through lambdas, while the others use Transform
 * shortcuts. Each test makes a World, starts tweens, advances quarter-second frames and compares
 * with worked numbers. Tweens are held by the World's TweenManager, so a handle may outlast its
 * tween and is then inert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;  // exact in binary, so times land on the worked values

// A plain value to tween, owned by a component so the tween has a target.
struct Gauge : Component {
    float value = 0.0f;
    Color color = Color::White();
};

Gauge& MakeGauge(float value = 0.0f) {
    auto& gauge = GameObject::Create("gauge").AddComponent<Gauge>();
    gauge.value = value;
    return gauge;
}

// Leaves the ease at its default, so tests that need proportional values add Ease::Linear
// themselves. The lambdas refer to the gauge, which is also the target.
TweenHandle TweenValue(Gauge& g, float to, float duration) {
    return Tween::To(
        g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, to, duration);
}

TEST(TweenTest, DefaultEaseIsOutQuad) {
    World world;
    auto& t = GameObject::Create("t").transform();
    Tween::Move(t, {10, 0, 0}, 1.0f);
    world.RunFrames(2, kFrame);
    // OutQuad is 1 - (1 - t)^2, so half time gives 0.75 of the way.
    EXPECT_TRUE(test::Near(t.Position(), {7.5f, 0, 0}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {10, 0, 0}));
}

TEST(TweenTest, OutBackOvershootsAtHalfTime) {
    World world;
    auto& g = MakeGauge();
    TweenValue(g, 10.0f, 1.0f).SetEase(Ease::OutBack);
    world.RunFrames(2, kFrame);
    // With the usual overshoot constant 1.70158, t = 0.5 gives 1 - 2.70158 * 0.125 + 1.70158 *
    // 0.25 = 1.0876975, which is past the end value of 10.
    EXPECT_NEAR(g.value, 10.876975f, 1e-4f);
}

TEST(TweenTest, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after 0.5, 1.0, 1.5 and 2.0 s of a linear 0 -> 10 tween of 1 s
        int completions;
    };
    // At 1.0 s a restarting tween already shows the start of its second loop, 0, but at 2.0 s
    // there is no further loop and it stays at 10. Incremental adds the 10 covered by each loop to
    // the next. An endless tween has no completion.
    const Case cases[] = {
        {LoopType::Yoyo, 2, {5, 10, 5, 0}, 1},
        {LoopType::Restart, 2, {5, 0, 5, 10}, 1},
        {LoopType::Incremental, 2, {5, 10, 15, 20}, 1},
        {LoopType::Incremental, -1, {5, 10, 15, 20}, 0},
    };
    for (const Case& c : cases) {
        // A new World for each case keeps the tweens and the clock of one case out of the next.
        World world;
        auto& g = MakeGauge();
        int completions = 0;
        TweenValue(g, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        for (float expected : c.expected) {
            world.RunFrames(2, kFrame);
            EXPECT_NEAR(g.value, expected, 1e-4f) << EnumName(c.type) << " " << c.loops;
        }
        // Runs one second beyond the finite cases to catch a second completion.
        world.RunFrames(4, kFrame);
        EXPECT_EQ(completions, c.completions) << EnumName(c.type) << " " << c.loops;
    }
}

TEST(TweenTest, YoyoCompletesOnlyAtTheEndOfItsLastLoop) {
    World world;
    auto& g = MakeGauge();
    std::vector<float> completedAt;
    TweenValue(g, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { completedAt.push_back(Time::Seconds()); });
    // 1.75 s takes it past the turning point at 1 s, which must not count as completion.
    world.RunFrames(7, kFrame);
    EXPECT_TRUE(completedAt.empty());
    world.RunFrames(1, kFrame);
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_FLOAT_EQ(completedAt[0], 2.0f);
    EXPECT_FLOAT_EQ(g.value, 0.0f);
}

TEST(TweenTest, DelayWaitsAndTakesTheStartValueWhenItEnds) {
    World world;
    auto& t = GameObject::Create("t").transform();
    int starts = 0;
    Tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    world.RunFrames(1, kFrame);
    EXPECT_EQ(starts, 0);
    t.SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    // The delay uses up the whole of the first half second, so the tween starts here with no
    // movement yet.
    world.RunFrames(1, kFrame);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(test::Near(t.Position(), {2, 0, 0}));
    world.RunFrames(3, kFrame);  // 0.75 s into the move
    EXPECT_EQ(starts, 1);
    // The start is 2 and not 0: 2 + (10 - 2) * 0.75 = 8.
    EXPECT_TRUE(test::Near(t.Position(), {8, 0, 0}));
}

TEST(TweenTest, FromTweensJumpAtOnce) {
    World world;
    auto& t = GameObject::Create("t").transform();
    t.SetLocalScale({2, 2, 2});
    // From without a value swaps the ends: the given scale 0 becomes the start, applied
    // immediately, and the current scale 2 becomes the end.
    Tween::Scale(t, 0.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_TRUE(test::Near(t.LocalScale(), {0, 0, 0}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.LocalScale(), {1, 1, 1}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.LocalScale(), {2, 2, 2}));

    auto& u = GameObject::Create("u").transform();
    // An explicit start is also applied at once and does not wait for the delay. Delay and
    // duration add up to 0.5 s, well inside the four frames below.
    Tween::Scale(u, 1.0f, 0.3f).From(Vec3::Zero()).SetDelay(0.2f).SetEase(Ease::OutBack);
    EXPECT_TRUE(test::Near(u.LocalScale(), {0, 0, 0}));
    world.RunFrames(4, kFrame);
    EXPECT_TRUE(test::Near(u.LocalScale(), {1, 1, 1}));
}

TEST(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    World world;
    auto& t = GameObject::Create("t").transform();
    t.SetPosition({1, 0, 0});
    Tween::Move(t, {0, 0, 5}, 0.5f).SetRelative();
    auto& u = GameObject::Create("u").transform();
    u.SetPosition({1, 0, 0});
    // SetRelative still takes effect after From has made its jump: the offset is added to the
    // current position to get the start.
    Tween::Move(u, {0, 0, 5}, 0.5f).From().SetRelative();  // from (1, 0, 5) back to (1, 0, 0)
    EXPECT_TRUE(test::Near(u.Position(), {1, 0, 5}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {1, 0, 5}));
    EXPECT_TRUE(test::Near(u.Position(), {1, 0, 0}));
}

TEST(TweenTest, KillWithAndWithoutCompleting) {
    // Without completing, the value stays at 5 and only OnKill runs. With it, the value goes to 10
    // and OnComplete runs before OnKill.
    for (const bool complete : {false, true}) {
        World world;
        auto& g = MakeGauge();
        std::vector<std::string> calls;
        auto handle = TweenValue(g, 10.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .OnComplete([&] { calls.push_back("complete"); })
                          .OnKill([&] { calls.push_back("kill"); });
        world.RunFrames(2, kFrame);
        handle.Kill(complete);
        EXPECT_FALSE(handle.IsActive());
        // The further frames show that a killed tween neither moves the value nor calls back
        // again.
        world.RunFrames(4, kFrame);
        EXPECT_FLOAT_EQ(g.value, complete ? 10.0f : 5.0f);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(calls, expected);
    }
}

TEST(TweenTest, CompletingEndsAndKills) {
    World world;
    auto& g = MakeGauge();
    std::vector<std::string> calls;
    auto handle = TweenValue(g, 10.0f, 1.0f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    world.RunFrames(1, kFrame);
    handle.Complete();
    EXPECT_FLOAT_EQ(g.value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(handle.IsActive());

    // The gauge is at 10 now, so each loop adds 10: the first ends at 20, the second at 30.
    auto endless = TweenValue(g, 20.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    world.RunFrames(6, kFrame);  // 1.5 s: in the second loop, at 25
    EXPECT_FLOAT_EQ(g.value, 25.0f);
    // An endless tween has no last loop to jump to, so completing it finishes the current one.
    endless.Complete();
    EXPECT_FLOAT_EQ(g.value, 30.0f);  // the end of the second loop
    EXPECT_FALSE(endless.IsActive());
}

TEST(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    World world;
    auto& scaled = MakeGauge();
    auto& real = MakeGauge();
    TweenValue(scaled, 10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow real time and ignore the time scale.
    TweenValue(real, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(real.value, 5.0f);
    Time::SetTimeScale(2.0f);
    // At double speed the frame is worth 0.5 s to the scaled tween, from 0 to 5, but still 0.25 s
    // to the other, from 5 to 7.5.
    world.RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(scaled.value, 5.0f);
    EXPECT_FLOAT_EQ(real.value, 7.5f);
}

TEST(TweenTest, PauseRewindAndPlay) {
    World world;
    auto& g = MakeGauge();
    auto handle = TweenValue(g, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    // The first frame goes to the delay and the other two to the tween, which is then halfway.
    world.RunFrames(3, kFrame);
    EXPECT_FLOAT_EQ(g.value, 5.0f);
    handle.TogglePause();
    EXPECT_TRUE(handle.IsActive());
    // A paused tween is still active: it keeps its progress and can resume.
    EXPECT_FALSE(handle.IsPlaying());
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(g.value, 5.0f);
    handle.TogglePause();
    world.RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(g.value, 7.5f);

    handle.Rewind();
    EXPECT_FLOAT_EQ(g.value, 0.0f);
    // Rewinding also pauses, so nothing moves until Play.
    EXPECT_FALSE(handle.IsPlaying());
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(g.value, 0.0f);
    handle.Play();
    world.RunFrames(2, kFrame);  // the delay again, then a quarter
    EXPECT_FLOAT_EQ(g.value, 2.5f);
}

TEST(TweenTest, KillByTargetReachesEveryTweenOfThatTargetOnly) {
    World world;
    auto& a = GameObject::Create("a").transform();
    auto& b = GameObject::Create("b").transform();
    auto move = Tween::Move(a, {5, 0, 0}, 1.0f);
    auto scale = Tween::Scale(a, 3.0f, 1.0f);
    auto other = Tween::Move(b, {5, 0, 0}, 1.0f);
    world.RunFrames(1, kFrame);
    // The move and the scale share the transform as their target, so one call ends both and
    // returns their number. A repeat finds none left.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tween::Kill(a), 0);
    // Passing true completes the tween first, which puts b at its end position.
    EXPECT_EQ(Tween::Kill(b, true), 1);
    EXPECT_TRUE(test::Near(b.Position(), {5, 0, 0}));
}

TEST(TweenTest, RewindByTargetPausesAtTheStart) {
    World world;
    auto& t = GameObject::Create("t").transform();
    auto handle = Tween::Scale(t, 0.0f, 1.0f);
    world.RunFrames(2, kFrame);
    EXPECT_EQ(Tween::Rewind(t), 1);
    // Rewinding restores the scale the tween started from, and the tween stays alive, ready to
    // play again.
    EXPECT_TRUE(test::Near(t.LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
}

TEST(TweenTest, DestroyedTargetStopsItsTweensSilently) {
    World world;
    auto& object = GameObject::Create("doomed");
    int callbacks = 0;
    auto handle = Tween::Move(object.transform(), {5, 0, 0}, 1.0f)
                      .OnUpdate([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    world.RunFrames(1, kFrame);
    // The single call is OnUpdate from the one frame that ran.
    EXPECT_EQ(callbacks, 1);
    Destroy(object);
    world.RunFrames(4, kFrame);
    EXPECT_FALSE(handle.IsActive());
    // Losing the target ends the tween without OnComplete or even OnKill, so code that relies on
    // OnKill for cleanup is not told.
    EXPECT_EQ(callbacks, 1);
    handle.Kill(true);  // a handle to an ended tween is harmless
    EXPECT_EQ(world.Service<TweenManager>().Count(), 0u);
}

TEST(TweenTest, EndedTweensLeaveTheManager) {
    World world;
    auto& g = MakeGauge();
    auto handle = TweenValue(g, 1.0f, 0.5f);
    // A tween is registered when it is created, before any frame runs.
    EXPECT_EQ(world.Service<TweenManager>().Count(), 1u);
    world.RunFrames(2, kFrame);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(world.Service<TweenManager>().Count(), 0u);
    // Each setter on an ended tween still returns a handle that can be chained, but none brings
    // the tween back.
    handle.SetEase(Ease::OutBack).SetDelay(1).Play();
    EXPECT_FALSE(handle.IsPlaying());
}

TEST(TweenTest, StepsInCreationOrderAndCallbacksMayMakeAndKillTweens) {
    World world;
    auto& g = MakeGauge();
    TweenValue(g, 10.0f, 1.0f).SetEase(Ease::Linear);             // at 5 after 0.5 s
    TweenValue(g, 20.0f, 1.0f).SetEase(Ease::Linear).From(0.0f);  // at 10, and made later, so it writes last
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(g.value, 10.0f);

    auto& h = MakeGauge();
    // Both handles are declared before the callback that captures them by reference. The victim is
    // filled in after the first tween is made, so it comes later in stepping order and is killed
    // before its turn in the same frame.
    TweenHandle victim;
    TweenHandle follower;
    TweenValue(h, 1.0f, 0.25f).OnComplete([&] {
        victim.Kill();
        follower = TweenValue(h, 5.0f, 0.5f).SetEase(Ease::Linear);
    });
    victim = TweenValue(h, 100.0f, 1.0f);
    world.RunFrames(1, kFrame);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(h.value, 1.0f);  // the follower first moves in the next frame
    world.RunFrames(1, kFrame);
    // The follower starts from the 1 left by the first tween and is halfway to 5.
    EXPECT_FLOAT_EQ(h.value, 3.0f);
    EXPECT_TRUE(follower.IsPlaying());
}

TEST(TweenTest, ColourAndAlphaThroughGetterAndSetter) {
    World world;
    auto& g = MakeGauge();
    g.color = {1, 0, 0, 1};
    auto get = [&g] { return g.color; };
    auto set = [&g](Color c) { g.color = c; };
    Tween::Fade(g, get, set, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2, kFrame);
    // Only alpha changes, and 0.5 is exact in binary, so the colours can be compared without a
    // tolerance.
    EXPECT_EQ(g.color, (Color{1, 0, 0, 0.5f}));

    auto& h = MakeGauge();
    h.color = Color::Black();
    Tween::To(
        h, [&h] { return h.color; }, [&h](Color c) { h.color = c; }, Color::White(), 1.0f)
        .SetEase(Ease::Linear);
    world.RunFrames(1, kFrame);
    // Black is opaque here, so alpha goes from 1 to 1 while the other channels reach a quarter.
    EXPECT_EQ(h.color, (Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST(TweenTest, AxisMovesTouchOneCoordinate) {
    World world;
    auto& t = GameObject::Create("t").transform();
    t.SetPosition({1, 2, 3});
    // The two tweens overlap in time, so each must write its own coordinate and keep the other's
    // progress. Writing back a whole stored position would undo it.
    Tween::MoveY(t, 0.0f, 0.5f);
    Tween::MoveX(t, 5.0f, 0.5f);
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {5, 0, 3}));
}

TEST(TweenTest, JumpHopsAndLands) {
    World world;
    auto& t = GameObject::Create("t").transform();
    Tween::Jump(t, {4, 0, 0}, 3.0f, 1, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2, kFrame);
    // Halfway through a single hop is its peak: x has covered 2 of 4 and y is at the full height
    // of 3.
    EXPECT_TRUE(test::Near(t.Position(), {2, 3, 0}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {4, 0, 0}));

    Tween::Jump(t, {4, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);  // two hops on the spot
    // Two hops in one second take 0.5 s each, so a quarter second is the first peak and half a
    // second the landing between them.
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {4, 1, 0}));
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {4, 0, 0}));
}

}  // namespace
}  // namespace petri
