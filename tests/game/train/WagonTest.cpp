/*
 * Covers the life of a train car: taking damage, dying and being repaired, along with the health
 * bar, the effects and the locomotive's speed that go with it. TrainRig builds a train with a
 * locomotive and the requested number of cars, each with 100 health. Damage goes through the car's
 * own events to listeners and to the train, which sets dead cars aside. Repairs can pass a surplus
 * on to the most damaged car, so several tests set the health of two cars first to decide where it
 * goes.
 */
#include "game/train/Wagon.h"

#include <gtest/gtest.h>

#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::SetField;
using test::TrainRig;

// What the listeners saw; deaths is counted apart from hits so that a double death shows up.
struct Counts {
    int hits = 0;
    float lastDamage = 0;
    int deaths = 0;
};

// Both listeners hold a reference to counts, which must live as long as the wagon can still be
// hit.
Counts& Watch(Wagon& wagon, Counts& counts) {
    wagon.TakenDamage.Add([&counts](float damage) {
        ++counts.hits;
        counts.lastDamage = damage;
    });
    wagon.onDeath.Add([&counts] { ++counts.deaths; });
    return counts;
}

// The newest bar that follows the car.
HealthBar& BarOf(const Wagon& wagon) {
    // Overwritten on each match, so the last one found wins; Init adds a bar per call and a car
    // may have several. The search passes true to include hidden bars, as a bar is hidden until
    // the first hit.
    HealthBar* found = nullptr;
    for (HealthBar* bar : World::Instance().FindObjectsOfType<HealthBar>(true))
        if (bar->ObjectToFollow() == &wagon.transform()) found = bar;
    if (!found) throw std::logic_error("no bar");
    return *found;
}

TEST(WagonTest, InitGivesFullHealthAndOneMoreBarEveryCall) {
    World world;
    TrainRig rig;
    rig.Build(0);
    Wagon& wagon = rig.MakeWagon(80);
    // Lowered beforehand so that the refill by Init can be seen.
    SetField(wagon, "_health", 5.0f);
    wagon.Init(*rig.train);
    EXPECT_EQ(wagon.Health(), 80.0f);
    EXPECT_EQ(wagon.Controller, rig.train);
    wagon.Init(*rig.train);
    EXPECT_EQ(world.FindObjectsOfType<HealthBar>(true).size(), 3u);  // the locomotive's and two
    EXPECT_FALSE(test::Shown(BarOf(wagon)));
}

TEST(WagonTest, AShieldedCarIgnoresEveryHit) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(1)[0];
    Counts counts;
    Watch(wagon, counts);
    // The shield stops the hit before health, event and bar, so the bar stays hidden as well.
    wagon.SetCanTakeDamagePosibility(false);
    wagon.TakeDamage(30);
    EXPECT_EQ(wagon.Health(), 100.0f);
    EXPECT_EQ(counts.hits, 0);
    EXPECT_FALSE(test::Shown(BarOf(wagon)));
}

TEST(WagonTest, AHitLowersHealthRefreshesTheBarAndIsReported) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(1)[0];
    Counts counts;
    Watch(wagon, counts);
    wagon.TakeDamage(30);
    EXPECT_EQ(wagon.Health(), 70.0f);
    EXPECT_EQ(counts.hits, 1);
    EXPECT_EQ(counts.lastDamage, 30.0f);
    // 70 of 100 health left.
    EXPECT_FLOAT_EQ(test::Fill(BarOf(wagon)), 0.7f);
    EXPECT_TRUE(test::Shown(BarOf(wagon)));
    EXPECT_EQ(counts.deaths, 0);
}

TEST(WagonTest, ALethalHitKillsOnceAndTheCarIsHeld) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(2)[0];
    SetField(wagon, "_health", 10.0f);
    Counts counts;
    Watch(wagon, counts);
    wagon.TakeDamage(25);
    // Health is not clamped at zero: 10 - 25 = -15.
    EXPECT_EQ(wagon.Health(), -15.0f);
    EXPECT_EQ(counts.deaths, 1);
    EXPECT_FALSE(wagon.gameObject().ActiveSelf());
    // The dead car keeps its place in Wagons and is listed in DestroyedWagons too, so the first
    // list alone does not tell which cars are alive.
    EXPECT_EQ(rig.train->Wagons().size(), 2u);
    ASSERT_EQ(rig.train->DestroyedWagons().size(), 1u);
    EXPECT_EQ(rig.train->DestroyedWagons()[0], &wagon);
    EXPECT_EQ(rig.Instances("Explosion"), 1);
    EXPECT_EQ(test::Fill(BarOf(wagon)), 1.0f);  // reset
    EXPECT_FALSE(test::Shown(BarOf(wagon)));

    // The car is already inactive and below zero, and this hit must not raise onDeath or list it
    // again.
    wagon.TakeDamage(25);  // a second hit in the same step
    EXPECT_EQ(counts.deaths, 1);
    EXPECT_EQ(rig.train->DestroyedWagons().size(), 1u);
}

TEST(WagonTest, ADeathGivesTheSpeedPenaltyBack) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(2)[0];
    // Each living car costs 0.2 of speed: 10.1 with two cars, 10.3 after one dies.
    EXPECT_FLOAT_EQ(rig.locomotive->MovementSpeed(), 10.5f - 2 * 0.2f);
    wagon.TakeDamage(500);
    EXPECT_FLOAT_EQ(rig.locomotive->MovementSpeed(), 10.5f - 0.2f);
}

TEST(WagonTest, RepairingAFullCarDoesNothing) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(1)[0];
    // The last argument asks for the medkit effect, but a full car returns before showing one.
    wagon.RepairWagon(30, false, true);
    EXPECT_EQ(wagon.Health(), 100.0f);
    EXPECT_EQ(rig.Instances("Medkit"), 0);
    EXPECT_FALSE(test::Shown(BarOf(wagon)));
}

TEST(WagonTest, ASurplusGoesToTheMostDamagedCarFirst) {
    World world;
    TrainRig rig;
    auto wagons = rig.Build(2);
    SetField(*wagons[0], "_health", 50.0f);
    SetField(*wagons[1], "_health", 90.0f);
    // 50 + 80 passes the limit of 100 by 30. Both the first repair and the one for the surplus
    // show an effect, hence two medkits below.
    wagons[0]->RepairWagon(80, false, true);
    EXPECT_EQ(wagons[0]->Health(), 100.0f);
    // 30 left over; the first car still counts with its old 50, so they come back to it, not the 90.
    EXPECT_EQ(wagons[1]->Health(), 90.0f);
    EXPECT_EQ(rig.Instances("Medkit"), 2);
}

TEST(WagonTest, ASurplusReachesAnotherCarWhenItIsWorse) {
    World world;
    TrainRig rig;
    auto wagons = rig.Build(2);
    SetField(*wagons[0], "_health", 50.0f);
    SetField(*wagons[1], "_health", 40.0f);
    // The surplus of 30 goes to the other car, as its 40 is below the old 50 of this one: 40 + 30
    // = 70.
    wagons[0]->RepairWagon(80, false, false);
    EXPECT_EQ(wagons[0]->Health(), 100.0f);
    EXPECT_EQ(wagons[1]->Health(), 70.0f);
    EXPECT_EQ(rig.Instances("Medkit"), 1);  // only the handed-on repair shows its effect
}

TEST(WagonTest, ASurplusThatOverflowsAgainIsDroppedInsteadOfCirculating) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(1)[0];
    // The only damaged car is the one being repaired, so nearly all of the 1000 comes back to it
    // and overflows a second time. Without a stop there the repair would call itself again and
    // again.
    SetField(wagon, "_health", 99.999f);
    wagon.RepairWagon(1000, false, false);
    EXPECT_EQ(wagon.Health(), 100.0f);
}

TEST(WagonTest, AFullRepairIgnoresTheAmount) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(1)[0];
    wagon.TakeDamage(70);
    // Adding 20 to the remaining 30 would give 50; the full flag brings it to 100 instead.
    wagon.RepairWagon(20, true, false);
    EXPECT_EQ(wagon.Health(), 100.0f);
    EXPECT_EQ(rig.Instances("Medkit"), 0);
    EXPECT_EQ(test::Fill(BarOf(wagon)), 1.0f);
}

TEST(WagonTest, AMedkitHealsTheMostDamagedCarOfTheTrain) {
    World world;
    TrainRig rig;
    auto wagons = rig.Build(2);
    rig.locomotive->TakeDamage(50);  // 0.5
    wagons[1]->TakeDamage(60);       // 0.4
    // The car that picks up the medkit only starts the search. The locomotive is a candidate too,
    // at 0.5, but the second car at 0.4 is worse and goes from 40 to 70.
    wagons[0]->TakeMedkit(30);
    EXPECT_EQ(wagons[1]->Health(), 70.0f);
    EXPECT_EQ(rig.locomotive->Health(), 50.0f);
    EXPECT_EQ(wagons[0]->Health(), 100.0f);
}

TEST(WagonTest, AMedkitOnAFullTrainDoesNothing) {
    World world;
    TrainRig rig;
    auto wagons = rig.Build(2);
    // With nobody damaged there is no target, so no effect appears either.
    wagons[0]->TakeMedkit(30);
    EXPECT_EQ(rig.Instances("Medkit"), 0);
}

TEST(WagonTest, SetupDataGivesKindAndLevel) {
    World world;
    TrainRig rig;
    Wagon& wagon = rig.MakeWagon();
    // A car starts with no kind and level 0, which is outside the levels counted from 1, until
    // SetupData is called.
    EXPECT_EQ(wagon.WagonType(), WagonType::None);
    EXPECT_EQ(wagon.WagonLevel(), 0);
    wagon.SetupData(WagonType::Turret, 2);
    EXPECT_EQ(wagon.WagonType(), WagonType::Turret);
    EXPECT_EQ(wagon.WagonLevel(), 2);
}

}  // namespace
}  // namespace petri
