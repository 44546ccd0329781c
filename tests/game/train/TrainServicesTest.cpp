/*
 * Exercises the services a TrainController offers to the rest of the game: speed changes, shields,
 * repairs, revival and god mode. The tests build a short train with TrainRig, call a service and
 * compare the cars' state as time runs. Speed changes are tweens that advance with the world's
 * frames, whereas the shield countdown advances only while the train is moved, so tests that need
 * it call Drive() first. The World has to exist before the rig, which creates its objects in it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/train/ShieldEffect.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::Near;
using test::TrainRig;

// A locomotive and two wagons: a base speed of 10.5 less two penalties of 0.2.
struct ThreeCars {
    // Build runs on the finished rig because rig is declared before cars; members are initialised
    // in that order, not in the order written here. The half size of 1000 keeps the edges out of
    // reach during these short runs.
    ThreeCars() : rig(1000), cars(rig.Build(2)) {}
    TrainRig rig;
    std::vector<Wagon*> cars;
};

TEST(TrainServicesTest, UpdateSpeedEasesFromStandingToTheTargetOfTheChain) {
    World world;
    ThreeCars t;
    t.rig.train->UpdateSpeed();
    // CurrentSpeed() gives the target at once, 10.5 - 2 * 0.2, while the locomotive's own
    // MovementSpeed() is still climbing towards it.
    EXPECT_FLOAT_EQ(t.rig.train->CurrentSpeed(), 10.1f);
    world.RunFrames(1, 0.02);
    EXPECT_LT(t.rig.locomotive->MovementSpeed(), 0.5f);
    world.RunFor(1.0, 0.02);
    // Half way through the 2 s tween, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the range.
    EXPECT_NEAR(t.rig.locomotive->MovementSpeed(), 10.1f * 0.75f, 0.2f);  // out-quad half way
    world.RunFor(1.1, 0.02);
    EXPECT_FLOAT_EQ(t.rig.locomotive->MovementSpeed(), 10.1f);
}

TEST(TrainServicesTest, ASpeedBoostEasesFromThePreviousTargetAndBack) {
    World world;
    ThreeCars t;
    t.rig.train->IncreaseSpeed(2);
    // The boost multiplies the base speed alone: 10.5 * 2 - 0.4 = 20.6. Doubling after the
    // penalties would give 20.2.
    EXPECT_FLOAT_EQ(t.rig.train->CurrentSpeed(), 20.6f);
    world.RunFrames(1, 0.02);
    EXPECT_NEAR(t.rig.locomotive->MovementSpeed(), 10.1f, 0.3f);
    world.RunFor(2.1, 0.02);
    EXPECT_FLOAT_EQ(t.rig.locomotive->MovementSpeed(), 20.6f);
    t.rig.train->IncreaseSpeed(1);
    EXPECT_FLOAT_EQ(t.rig.train->CurrentSpeed(), 10.1f);
    world.RunFor(2.1, 0.02);
    EXPECT_FLOAT_EQ(t.rig.locomotive->MovementSpeed(), 10.1f);
}

TEST(TrainServicesTest, AJoiningCarCostsOnePenaltyAtOnceWithoutStoppingASpeedChange) {
    World world;
    ThreeCars t;
    t.rig.train->UpdateSpeed();
    world.RunFor(0.5, 0.02);
    // Target and locomotive both drop to 10.1 - 0.2 = 9.9 immediately, without a new tween.
    t.rig.train->AddWagon(t.rig.MakeWagon(), -1);
    EXPECT_FLOAT_EQ(t.rig.train->CurrentSpeed(), 9.9f);
    EXPECT_FLOAT_EQ(t.rig.locomotive->MovementSpeed(), 9.9f);
    world.RunFor(0.5, 0.02);
    EXPECT_LT(t.rig.locomotive->MovementSpeed(), 9.9f);  // the tween still writes its own values
    world.RunFor(1.2, 0.02);
    // The running tween keeps the end value it was started with, from before the car joined.
    EXPECT_FLOAT_EQ(t.rig.locomotive->MovementSpeed(), 10.1f);
}

TEST(TrainServicesTest, ASecondShieldExtendsTheFirstInsteadOfAddingToIt) {
    World world;
    ThreeCars t;
    t.rig.Drive();
    auto& look = GameObject::Create("Look", &t.cars[1]->transform()).AddComponent<ShieldEffect>();
    t.rig.train->SetShield(10);
    for (Wagon* car : t.rig.train->Wagons()) EXPECT_FALSE(car->CanTakeDamage());
    EXPECT_TRUE(look.IsActive());
    world.RunFor(4.0, 0.02);
    t.rig.train->SetShield(10);
    // 13.9 s after the first shield. The second one, set at 4 s, moves the end to 14 s; adding its
    // 10 s to the 6 s left would have moved it to 20 s.
    world.RunFor(9.9, 0.02);
    EXPECT_FALSE(t.rig.locomotive->CanTakeDamage());
    world.RunFor(0.2, 0.02);
    for (Wagon* car : t.rig.train->Wagons()) EXPECT_TRUE(car->CanTakeDamage());
    EXPECT_FALSE(look.IsActive());
    EXPECT_FALSE(t.rig.train->shieldTimer.has_value());
}

TEST(TrainServicesTest, TheShieldCountdownStandsWhileTheTrainDoesNotMove) {
    World world;
    ThreeCars t;
    t.rig.train->SetShield(1);
    // Without Drive() nothing calls Move(), so after three seconds the one-second shield still has
    // its full time left.
    world.RunFor(3.0, 0.02);
    EXPECT_FALSE(t.rig.locomotive->CanTakeDamage());
    ASSERT_TRUE(t.rig.train->shieldTimer.has_value());
    EXPECT_EQ(t.rig.train->shieldTimer->RemainigTime(), 1.0f);
}

TEST(TrainServicesTest, RepairsGoToTheLowestShareFirstAndFullRepairsSkipTheLocomotive) {
    World world;
    ThreeCars t;
    t.rig.locomotive->TakeDamage(50);
    t.cars[0]->TakeDamage(60);
    t.cars[1]->TakeDamage(10);
    // The healths are 50, 40 and 90 of 100, so all 30 points go to the first wagon.
    t.rig.train->RepairLowHpWagon(30);
    EXPECT_EQ(t.cars[0]->Health(), 70.0f);
    EXPECT_EQ(t.rig.locomotive->Health(), 50.0f);
    t.rig.train->RepairWagons(false);
    EXPECT_EQ(t.cars[0]->Health(), 100.0f);
    EXPECT_EQ(t.cars[1]->Health(), 100.0f);
    EXPECT_EQ(t.rig.locomotive->Health(), 50.0f);
    t.rig.train->RepairWagons(true);
    EXPECT_EQ(t.rig.locomotive->Health(), 100.0f);
}

TEST(TrainServicesTest, ARevivedLocomotiveComesBackAtTheOldestMarkWithANewBar) {
    World world;
    TrainRig rig(1000);
    rig.Build(3);
    rig.Drive();
    world.RunFor(3.0, 0.02);
    const auto bars = [&rig] {
        int count = 0;
        for (HealthBar* bar : World::Instance().FindObjectsOfType<HealthBar>(true))
            if (bar->ObjectToFollow() == &rig.locomotive->transform()) ++count;
        return count;
    };
    // Counted before the death and compared as a difference, because the old bar still follows the
    // locomotive's transform and is counted along with the new one.
    const int barsBefore = bars();
    rig.locomotive->TakeDamage(1000);
    world.RunFor(1.0, 0.02);
    // Copied before the revival, which is expected to put the locomotive here.
    const Vec3 oldest = rig.train->Path().Points().front().Position;
    ASSERT_TRUE(rig.train->ReviveLocomotiveOnly());
    EXPECT_EQ(rig.train->Wagons().front(), rig.locomotive);
    EXPECT_EQ(rig.train->FirstWagonTransform(), &rig.locomotive->transform());
    EXPECT_TRUE(Near(rig.locomotive->transform().Position(), oldest));
    // The rearmost car trims the path behind itself, so the oldest mark lies close to it and the
    // locomotive returns at the tail.
    EXPECT_LT(Vec3::Distance(oldest, rig.train->Wagons().back()->transform().Position()), 1.0f);
    EXPECT_EQ(rig.locomotive->Health(), rig.locomotive->MaxHealth());
    EXPECT_EQ(bars(), barsBefore + 1);
    EXPECT_TRUE(rig.train->DestroyedWagons().empty());
    LogCapture log;
    // The first revival emptied the list of destroyed wagons, so a second has nothing to bring
    // back: it logs and returns false.
    EXPECT_FALSE(rig.train->ReviveLocomotiveOnly());
    EXPECT_TRUE(log.Contains("Can't revive that not existed"));
}

TEST(TrainServicesTest, GodModeTogglesTheLocomotivesImmunity) {
    World world;
    ThreeCars t;
    t.rig.train->ToggleGodMode();
    t.rig.locomotive->TakeDamage(10);
    EXPECT_EQ(t.rig.locomotive->Health(), 100.0f);
    // Switching it off again makes the same hit count, 100 - 10 = 90, so the first one was
    // ignored, not postponed.
    t.rig.train->ToggleGodMode();
    t.rig.locomotive->TakeDamage(10);
    EXPECT_EQ(t.rig.locomotive->Health(), 90.0f);
}

}  // namespace
}  // namespace petri
