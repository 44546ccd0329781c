/*
 * Checks that a sequence plays its steps on one shared timeline, and that loops, easing, delay,
 * rewind and kill act on that timeline as a whole. Tests build steps with Tween calls or with
 * Linear on a Gauge, hand them to a sequence, then advance the World in quarter-second frames and
 * read the values back. Linear steps keep the expected numbers simple: progress is elapsed time
 * over duration. Callbacks record into locals, which therefore outlive the frames that run them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

constexpr double kFrame = 0.25;

struct Gauge : Component {
    float value = 0.0f;
};

// Both lambdas hold a reference to the gauge, and the gauge is also passed as the target, which
// ties the tween to the component it writes. The getter supplies the start value, so a step can
// begin from whatever the gauge holds when its turn comes.
TweenHandle Linear(Gauge& g, float to, float duration) {
    return Tween::To(
               g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, to, duration)
        .SetEase(Ease::Linear);
}

Gauge& MakeGauge() { return GameObject::Create("gauge").AddComponent<Gauge>(); }

TEST(SequenceTest, StepsPlayOneAfterAnotherWithACallbackBetween) {
    World world;
    auto& t = GameObject::Create("t").transform();
    std::vector<Vec3> seenByCallback;
    int completions = 0;
    Tween::Sequence()
        .Append(Tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { seenByCallback.push_back(t.Position()); })
        .Append(Tween::Move(t, {10, 0, 10}, 1.0f).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {5, 0, 0}));
    EXPECT_TRUE(seenByCallback.empty());
    world.RunFrames(2, kFrame);
    // At exactly 1 s the first move has ended and the callback sees its final position, not the
    // one from the frame before.
    ASSERT_EQ(seenByCallback.size(), 1u);
    EXPECT_TRUE(test::Near(seenByCallback[0], {10, 0, 0}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {10, 0, 5}));  // the second move started where the first ended
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), {10, 0, 10}));
    // A full second past the end shows that neither the completion nor the callback fires again.
    world.RunFrames(4, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(seenByCallback.size(), 1u);
}

TEST(SequenceTest, JoinInsertAndIntervalsLayOutTheTimeline) {
    // Before the prepend, a and b fill 0..1, the interval runs to 1.5, c takes 1.5..2 and d sits
    // at 0.25..0.75. Prepending then shifts all of them by half a second, for a total of 2.5 s.
    World world;
    Gauge& a = MakeGauge();
    Gauge& b = MakeGauge();
    Gauge& c = MakeGauge();
    Gauge& d = MakeGauge();
    bool complete = false;
    // After the prepended half second: a and b over 0.5..1.5, d over 0.75..1.25, c over 2..2.5.
    Tween::Sequence()
        .Append(Linear(a, 10, 1))
        .Join(Linear(b, 10, 1))
        .AppendInterval(0.5f)
        .Append(Linear(c, 10, 0.5f))
        .Insert(0.25f, Linear(d, 10, 0.5f))
        .PrependInterval(0.5f)
        .OnComplete([&] { complete = true; });
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    EXPECT_FLOAT_EQ(d.value, 5.0f);
    c.value = 3.0f;  // c has not started: it will start from here
    // Nine frames make 2.25 s, halfway through c: 3 + (10 - 3) / 2 = 6.5.
    world.RunFrames(5, kFrame);
    EXPECT_FLOAT_EQ(c.value, 6.5f);
    EXPECT_FALSE(complete);
    world.RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(c.value, 10.0f);
    EXPECT_TRUE(complete);
}

TEST(SequenceTest, YoyoPlaysTheTimelineBack) {
    World world;
    auto& t = GameObject::Create("t").transform();
    auto sequence = Tween::Sequence()
                        .Append(Tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
                        .Append(Tween::Move(t, {10, 0, 10}, 1.0f).SetEase(Ease::Linear))
                        .SetLoops(2, LoopType::Yoyo);
    // One pass takes 2 s, so 2.5 s is mirrored to 1.5 s on the timeline and 3.5 s to 0.5 s. Going
    // back, the second move returns to the start it took on the way out, which lets the first move
    // carry on from there.
    const Vec3 expected[] = {{10, 0, 5}, {10, 0, 5}, {5, 0, 0}, {0, 0, 0}};  // at 1.5, 2.5, 3.5 and 4 s
    world.RunFrames(6, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), expected[0]));
    world.RunFrames(4, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), expected[1]));
    world.RunFrames(4, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), expected[2]));
    EXPECT_TRUE(sequence.IsActive());
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(t.Position(), expected[3]));
    EXPECT_FALSE(sequence.IsActive());
}

TEST(SequenceTest, RestartLoopsRewindEveryStep) {
    World world;
    Gauge& g = MakeGauge();
    int callbacks = 0;
    // The callback sits at time zero of the timeline, so it runs once per loop: at 1.25 s the
    // second loop has begun and the count is 2. After the third loop the gauge rests at 10 and is
    // not rewound.
    Tween::Sequence().AppendCallback([&] { ++callbacks; }).Append(Linear(g, 10, 1)).SetLoops(3, LoopType::Restart);
    world.RunFrames(5, kFrame);
    EXPECT_FLOAT_EQ(g.value, 2.5f);
    EXPECT_EQ(callbacks, 2);
    world.RunFrames(7, kFrame);
    EXPECT_FLOAT_EQ(g.value, 10.0f);
    EXPECT_EQ(callbacks, 3);
}

TEST(SequenceTest, PopInChainJumpsAtOnceAndCompletesAfterTheLastStep) {
    World world;
    std::vector<Transform*> items;
    std::vector<int> finished;
    auto sequence = Tween::Sequence();
    for (int i = 0; i < 3; ++i) {
        Transform& item = GameObject::Create("item").transform();
        items.push_back(&item);
        // From sets the starting scale at once, even for items whose step comes later. The index
        // is captured by value because the loop variable is gone when the callback runs.
        sequence.Append(Tween::Scale(item, 1.0f, 0.25f).From(Vec3::One() * 0.5f).OnComplete([&finished, i] {
            finished.push_back(i);
        }));
    }
    bool done = false;
    sequence.OnComplete([&] { done = true; });
    for (Transform* item : items) EXPECT_TRUE(test::Near(item->LocalScale(), {0.5f, 0.5f, 0.5f}));
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(test::Near(items[0]->LocalScale(), {1, 1, 1}));
    // The third step begins at 0.5 s, so at this moment it has made no progress.
    EXPECT_TRUE(test::Near(items[2]->LocalScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(finished, (std::vector<int>{0, 1}));
    EXPECT_FALSE(done);
    world.RunFrames(1, kFrame);
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(done);
}

TEST(SequenceTest, EaseBendsTheSequenceClock) {
    World world;
    Gauge& g = MakeGauge();
    // The ease applies to the timeline's progress: half time becomes 0.5 * 0.5 = 0.25, and the
    // linear step is then at a quarter of its way.
    Tween::Sequence().Append(Linear(g, 10, 1)).SetEase(Ease::InQuad);
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(g.value, 2.5f);
}

TEST(SequenceTest, KillRewindAndDelay) {
    World world;
    Gauge& g = MakeGauge();
    int kills = 0;
    TweenHandle step = Linear(g, 10, 1).OnKill([&] { ++kills; });
    auto sequence = Tween::Sequence().Append(step).SetDelay(0.5f);
    // One second less the half-second delay leaves the step halfway.
    world.RunFrames(4, kFrame);
    EXPECT_FLOAT_EQ(g.value, 5.0f);
    sequence.Rewind();
    EXPECT_FLOAT_EQ(g.value, 0.0f);
    sequence.Play();
    // Rewinding brings the delay back too, so 0.75 s holds 0.5 s of waiting and 0.25 s of
    // movement.
    world.RunFrames(3, kFrame);
    EXPECT_FLOAT_EQ(g.value, 2.5f);
    sequence.Kill();
    // Killing the sequence also kills the step it owns and runs that step's own OnKill. The value
    // stays where it was.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(step.IsActive());
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(g.value, 2.5f);
}

TEST(SequenceTest, StepsBelongToTheSequence) {
    World world;
    Gauge& g = MakeGauge();
    TweenHandle step = Linear(g, 10, 1);
    Tween::Sequence().Append(step);
    step.SetDelay(5).Pause();  // neither reaches a tween the sequence plays
    step.Kill();
    world.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(g.value, 5.0f);

    LogCapture log;
    TweenHandle running = Linear(g, 0, 1);
    world.RunFrames(1, kFrame);
    bool reached = false;
    // A tween that has already started and another sequence are both refused, with one log entry
    // each. The sequence still works without them: with nothing ahead of it, the callback runs in
    // the next frame.
    Tween::Sequence().Append(running).Append(Tween::Sequence()).AppendCallback([&] { reached = true; });
    EXPECT_EQ(log.Count("cannot join a sequence"), 2u);
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(reached);
}

TEST(SequenceTest, AStepWhoseTargetIsGoneIsSkipped) {
    World world;
    auto& doomed = GameObject::Create("doomed");
    Gauge& g = MakeGauge();
    bool complete = false;
    Tween::Sequence()
        .Append(Tween::Move(doomed.transform(), {1, 0, 0}, 0.5f))
        .Append(Linear(g, 10, 0.5f))
        .OnComplete([&] { complete = true; });
    world.RunFrames(1, kFrame);
    Destroy(doomed);
    // The four frames cover both half-second steps, so the second step ends on time although the
    // first lost its target midway.
    world.RunFrames(3, kFrame);
    EXPECT_FLOAT_EQ(g.value, 10.0f);
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace petri
