/*
 * Checks the bounds and repeatability of Random, whose state is shared by its static calls, and of
 * SystemRandom, where each object carries its own. The tests on Random call InitState first, so
 * their draws do not depend on which test ran before.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace petri {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0.0f, 10.0f));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0.0f, 10.0f), first[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversTheRest) {
    Random::InitState(7);
    std::set<int> seen;
    // With 2000 draws over five values a missing one is practically ruled out, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
        const Vec2 p = Random::InsideUnitCircle();
        // The slack covers rounding in the squared length.
        ASSERT_LE(p.SqrMagnitude(), 1.0f + 1e-5f);
    }
}

TEST(RandomTest, FreshGeneratorRepeatsWithItsSeed) {
    SystemRandom a(99), b(99);
    for (int i = 0; i < 50; ++i) {
        const int v = a.Next(10);
        EXPECT_EQ(v, b.Next(10));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
    EXPECT_EQ(a.Next(0), 0);
}

}  // namespace
}  // namespace petri
