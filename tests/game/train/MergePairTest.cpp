/*
 * Runs FindMergePair over small hand-made trains and compares the two chain positions it returns,
 * or its empty result, with a table.
 */
#include "game/train/MergePair.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/train/Locomotive.h"

namespace petri {
namespace {

struct Car {
    WagonType type;
    int level;
};

TEST(MergePairTest, TheFirstEqualGroupBelowItsHighestLevelJoinsItsOuterCars) {
    constexpr Car T1{WagonType::Turret, 1}, T2{WagonType::Turret, 2}, T3{WagonType::Turret, 3};
    constexpr Car S1{WagonType::Shotgun, 1};
    struct Case {
        std::vector<Car> cars;  // behind the locomotive
        // Indices into the chain, where 0 is the locomotive and the first car is 1.
        int front, rear;        // -1: no merge
    };
    // In {T2, T1, T1, T2} the front car decides: the T2 pair at 1 and 4 wins over the adjacent T1
    // pair. In {T3, T3, T1, S1, T1} the T3 cars are at their top level, so the T1 cars at 3 and 5
    // join across the shotgun.
    const Case cases[] = {
        {{T1, T1}, 1, 2},
        {{T1, T1, T1}, 1, 3},
        {{T3, T3}, -1, -1},
        {{S1, T1, S1, T1}, 1, 3},
        {{T2, T1, T1, T2}, 1, 4},
        {{T3, T3, T1, S1, T1}, 3, 5},
        {{T1, S1}, -1, -1},
        {{}, -1, -1},
    };
    for (const Case& c : cases) {
        World world;
        std::vector<Wagon*> chain{&GameObject::Create("Locomotive").AddComponent<Locomotive>()};
        for (const Car& car : c.cars) {
            chain.push_back(&GameObject::Create("Car").AddComponent<Wagon>());
            chain.back()->SetupData(car.type, car.level);
        }
        // Level 3 is the top for real wagons; None is the locomotive's type and gets 1.
        const auto pair = FindMergePair(chain, [](WagonType type) { return type == WagonType::None ? 1 : 3; });
        if (c.front < 0) {
            EXPECT_FALSE(pair) << c.cars.size();
            continue;
        }
        ASSERT_TRUE(pair) << c.cars.size();
        EXPECT_EQ(pair->front, c.front);
        EXPECT_EQ(pair->rear, c.rear);
    }
}

}  // namespace
}  // namespace petri
