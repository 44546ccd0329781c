/*
 * Applies pickups directly through Action, without a collision, and checks their effect on the
 * cars of a small train as simulated time passes. The timed tests look just before and just after
 * the expected end of an effect, which shows whether a second pickup extends the first.
 * StateController is reset before each rig is built, since its state outlives a single test.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/pickups/Invulnerability.h"
#include "game/pickups/MedKit.h"
#include "game/pickups/SpeedIncreaser.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::TrainRig;

template <class Pickup>
Pickup& MakePickup(const char* name) {
    return GameObject::Create(name).AddComponent<Pickup>();
}

TEST(BoostsTest, AShieldTakenFourSecondsIntoAnotherEndsFourteenSecondsAfterTheFirst) {
    World world;
    StateController::ResetForTests();
    TrainRig rig;
    const auto cars = rig.Build(2);
    rig.Drive();
    MakePickup<Invulnerability>("Shield").Action(*cars[1]);
    world.RunFor(4.0, 0.02);
    MakePickup<Invulnerability>("Shield").Action(*cars[0]);
    // This reaches 13.9 s, past the 10 s at which the first shield alone would have ended. The
    // second was taken at 4 s and lasts ten, so the cars are open to damage again at 14.1 s.
    world.RunFor(9.9, 0.02);
    for (Wagon* car : rig.train->Wagons()) EXPECT_FALSE(car->CanTakeDamage());
    world.RunFor(0.2, 0.02);
    for (Wagon* car : rig.train->Wagons()) EXPECT_TRUE(car->CanTakeDamage());
}

TEST(BoostsTest, AMedKitTouchedByAnyCarRepairsTheMostDamagedCar) {
    World world;
    StateController::ResetForTests();
    TrainRig rig;
    const auto cars = rig.Build(2);
    cars[1]->TakeDamage(60);
    cars[0]->TakeDamage(10);
    auto& kit = MakePickup<MedKit>("Kit");
    test::SetField(kit, "_hpRepair", 35.0f);
    // The undamaged locomotive touches the kit, yet the repair goes to the car with the least
    // health: 100 - 60 + 35 = 75. The other one stays at 90, so the repair is not shared out.
    kit.Action(*rig.locomotive);
    EXPECT_FLOAT_EQ(cars[1]->Health(), 75.0f);
    EXPECT_FLOAT_EQ(cars[0]->Health(), 90.0f);
    EXPECT_FLOAT_EQ(rig.locomotive->Health(), rig.locomotive->MaxHealth());
    EXPECT_FALSE(kit.gameObject().ActiveSelf());
}

TEST(BoostsTest, TwoSpeedBoostsFiveSecondsApartLeaveTheNormalSpeedFromTheFirstOnesEnd) {
    World world;
    StateController::ResetForTests();
    TrainRig rig;
    const auto cars = rig.Build(1);
    auto& first = MakePickup<SpeedIncreaser>("Speed");
    first.Action(*cars[0]);
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    // The target with the multiplier of 2; the normal one is a base speed less.
    const float boosted = rig.train->CurrentSpeed();
    // At twice the base speed, taking one base speed off gives the target without the boost.
    const float normal = boosted - rig.train->BaseSpeed();
    world.RunFor(5.0, 0.02);
    MakePickup<SpeedIncreaser>("Speed").Action(*cars[0]);
    EXPECT_FLOAT_EQ(rig.train->CurrentSpeed(), boosted);
    // 9.9 s after the first boost, and 10.1 s after the next run. The second boost, taken at 5 s,
    // neither raises the speed further nor holds it past the first one's end.
    world.RunFor(4.9, 0.02);
    EXPECT_FLOAT_EQ(rig.train->CurrentSpeed(), boosted);
    world.RunFor(0.2, 0.02);
    EXPECT_FLOAT_EQ(rig.train->CurrentSpeed(), normal);
}

TEST(BoostsTest, ASpeedBoostTouchedByACarOutsideATrainStaysLying) {
    World world;
    StateController::ResetForTests();
    auto& loose = GameObject::Create("Loose").AddComponent<Wagon>();
    auto& boost = MakePickup<SpeedIncreaser>("Speed");
    // Without a train there is no speed to raise, so the pickup is not used up and stays active.
    boost.Action(loose);
    EXPECT_TRUE(boost.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace petri
