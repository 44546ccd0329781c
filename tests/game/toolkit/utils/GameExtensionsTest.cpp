/*
 * Pins the random helpers and the button bounce by replaying them. The random tests seed the
 * shared Random stream, draw by hand what the helper should draw, seed again and compare, so they
 * hold the order and number of draws as well as the results. The click test needs a World: the
 * click itself shrinks the button or its parent, and running the world eases the scale back.
 */
#include "game/toolkit/utils/GameExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace petri {
namespace {

TEST(GameExtensionsTest, PlanedCirclePointsLieInTheUnitDiscOfTheGround) {
    Random::InitState(11);
    int nearCentre = 0;
    constexpr int kSamples = 4000;
    for (int i = 0; i < kSamples; ++i) {
        const Vec3 p = GameExtensions::InsidePlanedCircle();
        EXPECT_EQ(p.y, 0);
        EXPECT_LE(p.Magnitude(), 1.0f + 1e-6f);
        // A square-rooted radius would bring about 1000 of the 4000 samples in here; the check
        // below accepts roughly 1800 to 2200.
        if (p.Magnitude() < 0.5f) ++nearCentre;
    }
    // The radius is uniform, not square-rooted: half the points within 0.5 (a uniform disc has a quarter).
    EXPECT_NEAR(nearCentre / static_cast<double>(kSamples), 0.5, 0.05);
}

TEST(GameExtensionsTest, PlanedCircleDrawsTheAngleThenTheRadius) {
    Random::InitState(5);
    const float angle = Random::Range(-Mathf::PI, Mathf::PI);
    const float radius = Random::Range(0.0f, 1.0f);
    // Seeding with 5 again makes the helper repeat the two draws above. Taking the radius first
    // would put each draw into the other's range and fail.
    Random::InitState(5);
    const Vec3 p = GameExtensions::InsidePlanedCircle();
    EXPECT_FLOAT_EQ(p.x, std::cos(angle) * radius);
    EXPECT_FLOAT_EQ(p.z, std::sin(angle) * radius);
}

TEST(GameExtensionsTest, ShuffleIsFisherYatesFromTheEndWithAFreshSeededGenerator) {
    Random::InitState(21);
    SystemRandom expected(Random::NextSeed());
    std::vector<int> manual(8);
    std::iota(manual.begin(), manual.end(), 0);
    // With n = 8 slot 7 swaps with one of slots 0 to 7, then slot 6 with one of 0 to 6, down to n
    // = 2. Slot 0 needs no turn, as it would have nothing but itself to swap with.
    for (int n = 8; n >= 2; --n) std::swap(manual[n - 1], manual[expected.Next(n)]);
    // Marks where the shared stream stands once the seed is taken; the swaps use their own
    // generator and don't move it.
    const int afterwards = Random::Range(0, 1000000);

    Random::InitState(21);
    std::vector<int> shuffled(8);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    GameExtensions::Shuffle(shuffled);
    EXPECT_EQ(shuffled, manual);
    // One draw from the game's stream, so what follows repeats too.
    EXPECT_EQ(Random::Range(0, 1000000), afterwards);
}

TEST(GameExtensionsTest, ShortArraysAreLeftAloneAndTwoSwapAboutHalfTheTime) {
    std::vector<int> none;
    GameExtensions::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{7};
    GameExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    Random::InitState(3);
    int swapped = 0;
    constexpr int kTrials = 2000;
    for (int i = 0; i < kTrials; ++i) {
        std::vector<int> two{1, 2};
        GameExtensions::Shuffle(two);
        ASSERT_TRUE(two == (std::vector<int>{1, 2}) || two == (std::vector<int>{2, 1}));
        if (two[0] == 2) ++swapped;
    }
    // A margin of 0.05 on 2000 trials lets 900 to 1100 swaps pass.
    EXPECT_NEAR(swapped / static_cast<double>(kTrials), 0.5, 0.05);
}

TEST(GameExtensionsTest, AClickRunsTheActionThenBouncesTheButtonOrItsParent) {
    World world;
    auto& panel = GameObject::Create("panel");
    auto& own = GameObject::Create("own", &panel.transform()).AddComponent<Button>();
    auto& parented = GameObject::Create("parented", &panel.transform()).AddComponent<Button>();
    std::vector<float> scaleSeenByAction;
    // The last argument picks what bounces: false the button itself, true its parent, which is the
    // panel here.
    GameExtensions::ClickWithAnim(own, [&] { scaleSeenByAction.push_back(own.transform().LocalScale().x); }, false);
    GameExtensions::ClickWithAnim(parented, nullptr, true);

    own.onClick.Invoke();
    EXPECT_EQ(scaleSeenByAction, std::vector<float>{1.0f}) << "the action runs before the bounce";
    // No world time has passed since Invoke, so the drop to 0.4 is set by the click and not by a
    // first frame of easing.
    EXPECT_EQ(own.transform().LocalScale(), Vec3::One() * 0.4f);
    EXPECT_EQ(panel.transform().LocalScale(), Vec3::One());

    parented.onClick.Invoke();  // no action: the parent still bounces
    EXPECT_EQ(panel.transform().LocalScale(), Vec3::One() * 0.4f);
    EXPECT_EQ(parented.transform().LocalScale(), Vec3::One());

    // Both clicks came before any frame, so the two runs, 0.5 s together, carry both bounces past
    // the overshoot to rest.
    world.RunFor(0.2);
    EXPECT_GT(own.transform().LocalScale().x, 1.0f) << "out-back overshoots past the middle";
    world.RunFor(0.3);
    EXPECT_TRUE(Vec3::Approximately(own.transform().LocalScale(), Vec3::One()));
    EXPECT_TRUE(Vec3::Approximately(panel.transform().LocalScale(), Vec3::One()));
}

}  // namespace
}  // namespace petri
