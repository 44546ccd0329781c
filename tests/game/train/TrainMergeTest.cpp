/*
 * Buys wagons through a ChainRig, lets simulated time pass and checks which neighbours merge,
 * when, and what is left in the chain and in the saved record. Two wagons of the same type and
 * level become one of the next level about a second after the last arrival, and a further merge
 * waits for a delay of its own. The later tests add WagonMergingVFX with an object pool, and
 * follow the effect from the pool to the merged wagon and back. Waits stop shortly before or after
 * the delay, so changing its length breaks them.
 */
#include <gtest/gtest.h>

#include "engine/EngineKinds.h"
#include "engine/core/Log.h"
#include "game/train/WagonMergingVFX.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/ChainRig.h"

namespace petri {
namespace {

using test::ChainRig;
using Cars = std::vector<std::pair<WagonType, int>>;
constexpr WagonType kTurret = WagonType::Turret;
constexpr WagonType kShotgun = WagonType::Shotgun;

TEST(TrainMergeTest, TwoLevelOneTurretsBecomeALevelTwoWhereTheFrontOneWas) {
    World world;
    ChainRig chain;
    chain.Buy(kShotgun, 1);
    // A Ref turns false once its wagon is destroyed, so the two can still be asked about after the
    // merge, when a plain reference would dangle.
    const Ref<Wagon> front(chain.Buy(kTurret, 1));
    const Ref<Wagon> rear(chain.Buy(kTurret, 1));
    LogCapture log;
    // 0.9 s and then 1.1 s in total bracket the merge delay from both sides.
    world.RunFor(0.9, 0.02);
    EXPECT_FALSE(log.Contains("Found mergable wagons"));
    world.RunFor(0.2, 0.02);
    EXPECT_EQ(log.Count("Found mergable wagons Turret 1"), 1u);
    EXPECT_FALSE(front);
    EXPECT_FALSE(rear);
    EXPECT_EQ(chain.Chain(), (Cars{{kShotgun, 1}, {kTurret, 2}}));
    // Index 0 is the locomotive, which Chain() leaves out, so the merged wagon behind the shotgun
    // is at 2.
    EXPECT_EQ(chain.Train().Wagons()[2]->Controller, &chain.Train());
    EXPECT_EQ(chain.record->WagonTypes, (std::vector<WagonType>{kShotgun, kTurret}));
    EXPECT_EQ(chain.record->WagonLevels, (std::vector<int>{1, 2}));
}

TEST(TrainMergeTest, OfThreeInARowTheOuterOnesMergeAndTheMiddleOneStays) {
    World world;
    ChainRig chain;
    for (int i = 0; i < 3; ++i) chain.Buy(kTurret, 1);
    LogCapture log;
    world.RunFor(1.1, 0.02);
    // The merged wagon takes the front place, and the untouched level 1 follows it.
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 2}, {kTurret, 1}}));
    // Time enough for two more delays: levels 2 and 1 differ, so nothing else may merge.
    world.RunFor(2.0, 0.02);
    EXPECT_EQ(log.Count("Found mergable wagons"), 1u);
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 2}, {kTurret, 1}}));
    // Older records first, the merged wagon last, whatever its place in the chain.
    EXPECT_EQ(chain.record->WagonLevels, (std::vector<int>{1, 2}));
}

TEST(TrainMergeTest, MergesChainOnePerDelayUpToTheHighestLevelAndNoFurther) {
    World world;
    ChainRig chain;
    chain.Buy(kTurret, 2);
    chain.Buy(kTurret, 1);
    chain.Buy(kTurret, 1);
    chain.Buy(kTurret, 3);
    // Levels 2, 1, 1, 3 become 2, 2, 3 after one delay and 3, 3 after the next. The pair of threes
    // then stays, since 3 is the highest level.
    world.RunFor(1.1, 0.02);
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 2}, {kTurret, 2}, {kTurret, 3}}));
    world.RunFor(1.0, 0.02);
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 3}, {kTurret, 3}}));
    // Capturing starts only now, so the two merges above are not in this log.
    LogCapture log;
    world.RunFor(3.0, 0.02);
    EXPECT_FALSE(log.Contains("Found mergable wagons"));
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 3}, {kTurret, 3}}));
    EXPECT_EQ(chain.record->WagonLevels, (std::vector<int>{3, 3}));
}

TEST(TrainMergeTest, EachArrivalRestartsTheDelay) {
    World world;
    ChainRig chain;
    chain.Buy(kTurret, 1);
    world.RunFor(0.5, 0.02);
    chain.Buy(kTurret, 1);
    // 1.3 s after the first purchase but only 0.8 s after the second: a delay counted from the
    // first would have ended already.
    world.RunFor(0.8, 0.02);
    EXPECT_EQ(chain.Chain().size(), 2u);
    world.RunFor(0.3, 0.02);
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 2}}));
}

TEST(TrainMergeTest, TheMergedWagonIsShieldedOnlyWhenBothWereAndShowsTheEffect) {
    struct Case {
        bool frontShielded, rearShielded, mergedShielded;
    };
    // A world per case keeps wagons, pool and effect of one case out of the next.
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        World world;
        ChainRig chain({{"templates/Sparks.json", R"({"name": "Sparks"})"},
                        {"data/sparks.json", R"([{"kind": "PoolableObjectData", "name": "Sparks",
                                                  "fields": {"initCount": 0, "prefab": "Sparks"}}])"}});
        auto& pool = GameObject::Create("Pool").AddComponent<ObjectPoolController>();
        auto& vfx = chain.Train().gameObject().AddComponent<WagonMergingVFX>();
        test::SetField(vfx, "_vfxData", test::RecordsRig::Find<PoolableObjectData>("Sparks"));
        DiContainer container;
        // The pool is bound before the effect component is injected, as that is where the
        // component gets it from.
        container.Bind(pool);
        container.Inject(vfx);
        // The setter takes whether the wagon can be hurt, the opposite of shielded, hence the
        // negation.
        chain.Buy(kTurret, 1).SetCanTakeDamagePosibility(!c.frontShielded);
        chain.Buy(kTurret, 1).SetCanTakeDamagePosibility(!c.rearShielded);
        world.RunFor(1.1, 0.02);
        ASSERT_EQ(chain.Chain(), (Cars{{kTurret, 2}}));
        Wagon& merged = *chain.Train().Wagons()[1];
        EXPECT_EQ(merged.CanTakeDamage(), !c.mergedShielded);
        // The effect is looked up as a child of the merged wagon, so it travels with it, and a
        // zero local position puts it at the wagon's pivot.
        Transform* sparks = merged.transform().Find("Sparks");
        ASSERT_NE(sparks, nullptr);
        EXPECT_TRUE(sparks->gameObject().ActiveSelf());
        EXPECT_TRUE(test::Near(sparks->LocalPosition(), Vec3::Zero()));
    }
}

// The effect shows on the merged wagon, goes back to its pool once its particles are done, and every
// later merge takes that same object again.
TEST(TrainMergeTest, TheMergeEffectReturnsToItsPoolAndIsReusedByLaterMerges) {
    World world;
    // The Sparks template uses engine kinds, so they must be known before the ChainRig loads it.
    RegisterEngineKinds();
    ChainRig chain({{"templates/Sparks.json", R"({"name": "Sparks", "components": [
                        {"kind": "ParticleSystem", "fields": {"duration": 0.1, "startLifetime": {"min": 0.2, "max": 0.2},
                          "rateOverTime": 0, "bursts": [{"time": 0, "count": 5}], "stopAction": "Callback"}},
                        {"kind": "ReturnToPoolOnStop"}]})"},
                    {"data/sparks.json", R"([{"kind": "PoolableObjectData", "name": "Sparks",
                                              "fields": {"initCount": 1, "prefab": "Sparks"}}])"}});
    const auto& sparks = *test::RecordsRig::Find<PoolableObjectData>("Sparks");
    DiContainer container;
    auto& pool = GameObject::Create("Pool").AddComponent<ObjectPoolController>();
    container.Bind(pool);
    container.Inject(pool);
    // Init fills the pool from dataList, so the list has to be set first. With initCount 1 it
    // starts with a single idle object, the one that all three merges should share.
    test::SetField(pool, "dataList", std::vector<const PoolableObjectData*>{&sparks});
    pool.Init();
    auto& vfx = chain.Train().gameObject().AddComponent<WagonMergingVFX>();
    test::SetField(vfx, "_vfxData", &sparks);
    container.Inject(vfx);
    const auto shownOn = [&chain]() -> GameObject* {
        for (Wagon* wagon : chain.Train().Wagons())
            if (Transform* effect = wagon->transform().Find("Sparks")) return &effect->gameObject();
        return nullptr;
    };

    // Turret levels 1 + 1, then 1 + 1 again, whose level 2 then merges with the first level 2.
    std::vector<GameObject*> shown;
    // The last merge follows a second after the one before, 0.45 s after that one was checked.
    for (const auto& [buys, wait] : {std::pair{2, 1.05}, std::pair{2, 1.05}, std::pair{0, 0.6}}) {
        for (int i = 0; i < buys; ++i) chain.Buy(kTurret, 1);
        // The merges fall at about 1.0, 2.55 and 3.55 s, and the looks at 1.05, 2.6 and 3.7 s.
        // Each look comes within the 0.2 s that the particles live; waiting 1.05 s in the last
        // round would find the effect gone.
        world.RunFor(wait, 0.02);
        shown.push_back(shownOn());
        ASSERT_NE(shown.back(), nullptr) << "merge " << shown.size();
        EXPECT_TRUE(shown.back()->ActiveSelf());
        EXPECT_EQ(pool.IdleCount(sparks), 0u);
        // Longer than the particles live, so the stop callback has returned the object: hidden,
        // detached from the wagon and idle again.
        world.RunFor(0.5, 0.02);
        EXPECT_EQ(shownOn(), nullptr) << "merge " << shown.size();
        EXPECT_FALSE(shown.back()->ActiveSelf());
        EXPECT_EQ(shown.back()->transform().Parent(), nullptr);
        EXPECT_EQ(pool.IdleCount(sparks), 1u);
    }
    EXPECT_EQ(chain.Chain(), (Cars{{kTurret, 3}}));
    // Comparing pointers shows reuse; a fresh object per merge would pass the checks above but not
    // this one.
    EXPECT_EQ(shown, (std::vector<GameObject*>(3, shown.front())));
}

}  // namespace
}  // namespace petri
