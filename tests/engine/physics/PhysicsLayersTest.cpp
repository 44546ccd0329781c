/*
 * Checks layer names, the matrix of layers that ignore each other, and the ignoring of single
 * collider pairs. The contact tests share MakePair, two overlapping triggers of which only the
 * wagon records, so a single log line tells whether the pair was reported. They set a filter
 * before, between or after steps and expect the next Step to follow it, including for pairs that
 * already touch.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Log.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::ContactRecorder;
using test::MakeSphere;
using test::Step;
using Log = std::vector<std::string>;

TEST(PhysicsLayersTest, NamesAndLayersMapBothWays) {
    World world;
    EXPECT_EQ(Physics::NameToLayer("Enemy"), 8);
    EXPECT_EQ(Physics::LayerToName(8), "Enemy");
    EXPECT_EQ(Physics::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Physics::NameToLayer("UI"), 5);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Unnamed layers are left out because the empty name maps to -1 and not back to the layer.
        if (!Physics::LayerToName(layer).empty()) {
            EXPECT_EQ(Physics::NameToLayer(Physics::LayerToName(layer)), layer);
        }
    }
    EXPECT_EQ(Physics::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Physics::NameToLayer(""), -1);
    // A layer in range without a name answers just like one out of range.
    EXPECT_EQ(Physics::LayerToName(3), "");
    EXPECT_EQ(Physics::LayerToName(32), "");
    EXPECT_EQ(Physics::LayerToName(-1), "");
}

TEST(PhysicsLayersTest, TheLayerMatrixIsSymmetricAndRejectsUnknownLayers) {
    World world;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
    Physics::IgnoreLayerCollision(8, 10);
    // Set as (8, 10) and read as (10, 8): the order of the two layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
    // Only the given pair is changed, not all of layer 8.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Physics::IgnoreLayerCollision(10, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));

    LogCapture capture;
    // The first number past the last layer; it is reported and not silently dropped.
    Physics::IgnoreLayerCollision(8, 32);
    EXPECT_TRUE(capture.Contains("Physics layers run from 0 to 31"));
}

// Two overlapping triggers, one with a rigidbody, on layers 10 and 8.
struct PairWorld {
    // Plain references to colliders that live in the world, valid only until their object is
    // destroyed.
    SphereCollider& wagon;
    SphereCollider& enemy;
};

PairWorld MakePair(Log& log) {
    SphereCollider& wagon = MakeSphere("wagon", {0, 0, 0}, 1, true, 10);
    // The wagon's rigidbody is the one a pair needs; the enemy has neither a rigidbody nor a
    // recorder.
    wagon.gameObject().AddComponent<Rigidbody>();
    wagon.gameObject().AddComponent<ContactRecorder>(&log);
    SphereCollider& enemy = MakeSphere("enemy", {0.5f, 0, 0}, 1, true, 8);
    return {wagon, enemy};
}

struct FilterCase {
    const char* name;
    std::function<void(PairWorld&)> apply;
    // Whether the wagon hears anything in the first step.
    bool reported;
};

class PairFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(PairFilterTest, IgnoredPairsAndLayersReportNothing) {
    Log log;
    World world;
    PairWorld pair = MakePair(log);
    GetParam().apply(pair);
    Step(world);
    EXPECT_EQ(!log.empty(), GetParam().reported);
}

// The restored case lifts the ignore with the colliders swapped, so the order must not matter here
// either. The disabled case shows that an ignore set while a collider is off still holds once it
// is back on.
INSTANTIATE_TEST_SUITE_P(
    Filters, PairFilterTest,
    testing::Values(FilterCase{"Untouched", [](PairWorld&) {}, true},
                    FilterCase{"IgnoredPair", [](PairWorld& p) { Physics::IgnoreCollision(p.wagon, p.enemy); }, false},
                    FilterCase{"IgnoredLayers", [](PairWorld&) { Physics::IgnoreLayerCollision(8, 10); }, false},
                    FilterCase{"OtherLayersIgnored", [](PairWorld&) { Physics::IgnoreLayerCollision(8, 9); }, true},
                    FilterCase{"PairIgnoredThenRestored",
                               [](PairWorld& p) {
                                   Physics::IgnoreCollision(p.wagon, p.enemy);
                                   Physics::IgnoreCollision(p.enemy, p.wagon, false);
                               },
                               true},
                    FilterCase{"IgnoredWhileDisabled",
                               [](PairWorld& p) {
                                   p.enemy.SetEnabled(false);
                                   Physics::IgnoreCollision(p.wagon, p.enemy);
                                   p.enemy.SetEnabled(true);
                               },
                               false}),
    test::CaseName());

TEST(PhysicsLayersTest, IgnoringATouchingPairEndsItWithAnExit) {
    Log log;
    World world;
    PairWorld pair = MakePair(log);
    Step(world);
    EXPECT_EQ(log, (Log{"wagon.TriggerEnter:enemy"}));
    log.clear();
    Physics::IgnoreCollision(pair.wagon, pair.enemy);
    EXPECT_TRUE(Physics::GetIgnoreCollision(pair.enemy, pair.wagon));
    // The second step would show an exit told twice, or the still overlapping pair entering again.
    Step(world, 2);
    EXPECT_EQ(log, (Log{"wagon.TriggerExit:enemy"}));
}

TEST(PhysicsLayersTest, LayersThatMeetAgainFindTheirTouchingPairsAgain) {
    Log log;
    World world;
    MakePair(log);
    Physics::IgnoreLayerCollision(8, 10);
    Step(world);
    EXPECT_TRUE(log.empty());
    // Neither collider has moved, so lifting the ignore must itself lead to a new search.
    Physics::IgnoreLayerCollision(8, 10, false);
    Step(world);
    EXPECT_EQ(log, (Log{"wagon.TriggerEnter:enemy"}));
}

TEST(PhysicsLayersTest, ADestroyedColliderLeavesNoIgnoredPairBehind) {
    Log log;
    World world;
    PairWorld pair = MakePair(log);
    Physics::IgnoreCollision(pair.wagon, pair.enemy);
    Destroy(pair.enemy.gameObject());
    SphereCollider& next = MakeSphere("next", {0.5f, 0, 0}, 1, true, 8);
    // The new collider takes the same place and layer but must not inherit the ignore.
    EXPECT_FALSE(Physics::GetIgnoreCollision(pair.wagon, next));
    Step(world);
    // The destroyed enemy overlapped the wagon as well, yet the new collider alone is told.
    EXPECT_EQ(log, (Log{"wagon.TriggerEnter:next"}));
}

}  // namespace
}  // namespace petri
