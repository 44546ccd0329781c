/*
 * Checks how the train advances and how its cars keep their places. Move drives the locomotive
 * and, while cars follow, records marks along its way; the cars are then set at fixed distances
 * back along those marks, and marks behind the last car are dropped. Most tests call Move
 * directly, so distances can be worked out by hand: at speed 10.5 a step is 0.2205. Joining,
 * removal, the edge of the field and the locomotive's death are checked for what they do to the
 * path, the spacing and the speed.
 */
#include "game/train/TrainController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::Near;
using test::SetField;
using test::TrainRig;

// Steps the train without running world frames, so nothing timed by the world, such as the
// start-up ease, advances in between.
void Steps(TrainController& train, int count) {
    for (int i = 0; i < count; ++i) train.Move();
}

TEST(TrainControllerTest, InitMakesTheLocomotiveTheHead) {
    World world;
    TrainRig rig;
    rig.Build(0);
    EXPECT_EQ(rig.train->GetLocomotive(), rig.locomotive);
    EXPECT_EQ(rig.train->FirstWagonTransform(), &rig.locomotive->transform());
    EXPECT_EQ(rig.locomotive->transform().Parent(), &rig.train->transform());
}

TEST(TrainControllerTest, InitWithoutALocomotiveLeavesTheTrainStanding) {
    World world;
    TrainRig rig;
    Wagon& wagon = rig.MakeWagon();
    rig.train->AddWagon(wagon, -1);
    // Must exist before Init so that the message is captured.
    LogCapture log;
    rig.train->Init();
    EXPECT_TRUE(log.Contains("The train has no locomotive at its head"));
    // Without a head, Move has to leave the lone wagon where it is.
    rig.train->Move();
    EXPECT_EQ(rig.train->FirstWagonTransform(), nullptr);
    EXPECT_TRUE(Near(wagon.transform().Position(), Vec3::Zero()));
}

TEST(TrainControllerTest, InitEasesTheLocomotiveFromStandingToItsSpeed) {
    World world;
    TrainRig rig;
    Locomotive& locomotive = rig.MakeLocomotive();
    rig.train->AddWagon(locomotive, -1);
    rig.train->Init();
    // Speed is zero right after Init. The climb needs world time, which is why this test runs the
    // world instead of calling Move.
    EXPECT_EQ(locomotive.MovementSpeed(), 0.0f);
    world.RunFor(1.0, 0.02);
    // The ease lasts 2 seconds, so after one it stands at 1 - (1 - 0.5)² = 0.75 of the way, or
    // 7.875.
    EXPECT_NEAR(locomotive.MovementSpeed(), 10.5f * 0.75f, 0.05f);  // out-quad half way
    world.RunFor(1.2, 0.02);
    EXPECT_EQ(locomotive.MovementSpeed(), 10.5f);
}

TEST(TrainControllerTest, ALoneLocomotiveRecordsNoMarks) {
    World world;
    TrainRig rig;
    rig.Build(0);
    Steps(*rig.train, 10);
    // Marks exist for cars to follow, so with no car behind the list stays empty however far the
    // train drives.
    EXPECT_TRUE(rig.train->Path().Points().empty());
    EXPECT_NEAR(rig.locomotive->transform().Position().z, 10 * 0.2205f, 1e-4f);
}

TEST(TrainControllerTest, TheStepGrowsWithTheSquareOfTheSpeed) {
    struct Case {
        float speed, step;
    };
    // The step is speed × speed × 0.002: 10.5 gives 0.2205 and 60 gives 7.2. The factor speed ×
    // 0.002 stops at 1, so 600 moves 600 and not 720.
    for (const Case c : {Case{5, 0.05f}, Case{10.5f, 0.2205f}, Case{20, 0.8f}, Case{60, 7.2f}, Case{600, 600}}) {
        World world;
        // A field of 1000 keeps the longest step, 600, inside the edge, where the locomotive would
        // otherwise be clamped.
        TrainRig rig(1000);
        rig.Build(0);
        rig.locomotive->SetSpeed(c.speed);
        rig.train->Move();
        EXPECT_NEAR(rig.locomotive->transform().Position().z, c.step, c.step * 1e-5f) << c.speed;
    }
}

TEST(TrainControllerTest, OneMarkPerStepOffsetBehindThePivot) {
    World world;
    TrainRig rig;
    rig.Build(1);
    rig.AtSpeed(10.5f);  // undo the wagon's penalty
    // Joining already laid some marks, so new ones are counted from here instead of from zero.
    const std::size_t laid = rig.train->Path().Points().size();  // the path the wagon was laid on
    Steps(*rig.train, 3);
    const auto& marks = rig.train->Path().Points();
    ASSERT_EQ(marks.size(), laid + 3);
    // Three steps bring the pivot to 0.6615, and the newest mark lies 0.5 behind it, at 0.1615.
    EXPECT_NEAR(marks.back().Position.z, 3 * 0.2205f - 0.5f, 1e-5f);
    EXPECT_NEAR(marks.back().deltaDistance, 0.2205f, 1e-5f);
    EXPECT_TRUE(test::SameRotation(marks.back().Rotation, rig.locomotive->LocomotiveTransform()->Rotation()));
}

TEST(TrainControllerTest, TheWorkedSpacingPutsTheFirstWagonOnePointTwoBehindTheNewestMark) {
    World world;
    TrainRig rig;
    Wagon& wagon = *rig.Build(1)[0];
    rig.AtSpeed(10.5f);
    // Ten steps record 2.205 of path, more than the 1.323 the single wagon needs, so the marks
    // laid when it joined have been dropped.
    Steps(*rig.train, 10);
    const float newest = rig.locomotive->transform().Position().z - 0.5f;
    EXPECT_TRUE(Near(wagon.transform().Position(), {0, 0, newest - 1.2f}, 1e-4f));
    // Five whole 0.2205 segments back, then 0.0975 of the sixth: the rear car keeps that segment's end.
    const auto& marks = rig.train->Path().Points();
    EXPECT_NEAR(newest - marks.front().Position.z, 6 * 0.2205f, 1e-4f);
}

// How far behind the locomotive's pivot a car stands along its forward direction, and how far aside.
struct Behind {
    float along, aside;
};
// The dot product is negative for a car behind, so the sign is flipped to make along positive.
// Aside is the length of what remains and so has no side: with the head at the origin facing +z, a
// car at (0.3, 0, -1.7) gives 1.7 and 0.3.
Behind BehindHead(const Locomotive& head, const Wagon& car) {
    const Vec3 d = car.transform().Position() - head.transform().Position();
    const Vec3 forward = head.transform().Forward();
    return {-Vec3::Dot(d, forward), (d - forward * Vec3::Dot(d, forward)).Magnitude()};
}

TEST(TrainControllerTest, CarsJoiningAStandingTrainAreLinedUpBehindItAtOnce) {
    World world;
    TrainRig rig;
    // Turned, away from the origin where new cars are made: nothing may stay there.
    rig.Build(0, {3, 0, -8});
    rig.locomotive->transform().SetRotation(Quat::Euler(0, 40, 0));
    std::vector<Wagon*> cars;
    for (int i = 0; i < 4; ++i) {
        cars.push_back(&rig.MakeWagon());
        rig.train->AddWagon(*cars.back(), -1);
    }
    for (int i = 0; i < 4; ++i) {
        const Behind behind = BehindHead(*rig.locomotive, *cars[static_cast<std::size_t>(i)]);
        // The first mark is 0.5 behind the pivot and each car 1.2 further, so the cars stand at
        // 1.7, 2.9, 4.1 and 5.3 before any Move.
        EXPECT_NEAR(behind.along, 0.5f + 1.2f * static_cast<float>(i + 1), 1e-3f) << "car " << i + 1;
        EXPECT_NEAR(behind.aside, 0.0f, 1e-3f) << "car " << i + 1;
    }
    // Driving on keeps every car at its place: no car jumps when the recorded path takes over.
    for (int step = 0; step < 30; ++step) {
        rig.train->Move();
        for (int i = 0; i < 4; ++i)
            ASSERT_NEAR(BehindHead(*rig.locomotive, *cars[static_cast<std::size_t>(i)]).along,
                        0.5f + 1.2f * static_cast<float>(i + 1), 1e-3f)
                << "car " << i + 1 << " at step " << step;
    }
}

TEST(TrainControllerTest, ANewWagonIsLaidAtItsPlaceOnTheRecordedPath) {
    World world;
    TrainRig rig;
    rig.Build(1);
    Steps(*rig.train, 20);
    Wagon& second = rig.MakeWagon();
    // Put well off the track, so the check below passes only if AddWagon itself moves the car.
    second.transform().SetPosition({5, 0, 5});
    rig.train->AddWagon(second, -1);
    const float newest = rig.locomotive->transform().Position().z - 0.5f;
    // The path was kept just long enough for one car at 1.2, so the place at 2.4 lies beyond its
    // oldest mark and the path has to be extended for it.
    EXPECT_TRUE(Near(second.transform().Position(), {0, 0, newest - 2.4f}, 1e-4f));
    Steps(*rig.train, 5);
    EXPECT_NEAR(second.transform().Position().z, rig.locomotive->transform().Position().z - 0.5f - 2.4f, 1e-4f);
}

TEST(TrainControllerTest, AWagonJoiningALocomotiveThatRanAloneForgetsTheOldPath) {
    World world;
    TrainRig rig;
    Wagon& first = *rig.Build(1)[0];
    Steps(*rig.train, 20);
    rig.train->RemoveWagonCompletely(first);
    // Turning before driving alone leads the locomotive away from its old marks. A car laid on
    // those would show up as a distance aside.
    rig.locomotive->transform().SetRotation(Quat::Euler(0, 90, 0));
    Steps(*rig.train, 20);  // alone: no marks, the old ones stay where the train was
    Wagon& second = rig.MakeWagon();
    rig.train->AddWagon(second, -1);
    const Behind behind = BehindHead(*rig.locomotive, second);
    EXPECT_NEAR(behind.along, 0.5f + 1.2f, 1e-3f);
    EXPECT_NEAR(behind.aside, 0.0f, 1e-3f);
}

TEST(TrainControllerTest, TheSpacingIsClampedToItsRange) {
    struct Case {
        float betweenDistance, used;
    };
    for (const Case c : {Case{0, 0.1f}, Case{7, 5}, Case{2, 2}}) {
        World world;
        TrainRig rig(100);
        // Set before Build, so the cars are already laid with this spacing when they join.
        SetField(*rig.train, "_betweenDistance", c.betweenDistance);
        auto wagons = rig.Build(2);
        // Two cars lower the speed to 10.1, about 0.204 a step, so 60 steps cover about 12.2. That
        // is more than the 10 needed by two cars at the widest spacing of 5.
        Steps(*rig.train, 60);
        const float newest = rig.locomotive->transform().Position().z - 0.5f;
        EXPECT_NEAR(wagons[0]->transform().Position().z, newest - c.used, 1e-3f) << c.betweenDistance;
        EXPECT_NEAR(wagons[1]->transform().Position().z, newest - 2 * c.used, 1e-3f) << c.betweenDistance;
    }
}

TEST(TrainControllerTest, ThePathStaysAsLongAsTheTrain) {
    World world;
    TrainRig rig(1000);
    rig.Build(3);
    rig.AtSpeed(10.5f);
    Steps(*rig.train, 500);
    // 3 × 1.2 of path in 0.2205 steps, plus the rear car's own segment.
    EXPECT_LE(rig.train->Path().Points().size(), 19u);
}

TEST(TrainControllerTest, TheEdgeCountsAsInsideAndBeyondItTheLocomotiveIsClampedAndFacesTheCentre) {
    World world;
    TrainRig rig(20);
    rig.Build(0, {20, 0, 3});
    rig.locomotive->transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +x
    rig.train->Move();
    // Standing at exactly 20 is still inside, so a normal step follows and carries the locomotive
    // over the edge.
    EXPECT_TRUE(Near(rig.locomotive->transform().Position(), {20.2205f, 0, 3}, 1e-4f));
    rig.train->Move();
    EXPECT_TRUE(Near(rig.locomotive->transform().Position(), {20, 0, 3}, 1e-5f));  // no step forward
    // The direction from (20, 0, 3) to the centre. This turn happens at once within the Move,
    // without the timed edge turn.
    EXPECT_TRUE(Near(rig.locomotive->transform().Forward(), Vec3{-20, 0, -3}.Normalized(), 1e-5f));
}

TEST(TrainControllerTest, AWallContactAimsTheNextEdgeTurn) {
    World world;
    TrainRig rig(20);
    rig.Build(0);
    rig.train->CalculateReflection({}, Vec3{1, 0, 1}.Normalized(), {-1, 0, 0}, {20.3f, 0.4f, 5});
    // Mirroring flips the part of the direction that runs into the wall: x changes sign and z
    // stays.
    EXPECT_TRUE(Near(rig.train->reflection, Vec3{-1, 0, 1}.Normalized()));
    // The contact sets the aim only; -1 means that the next Move starts the clock.
    EXPECT_EQ(rig.train->remainingReflectionTime, -1.0f);
    // Within 2 of a corner the turn heads for the centre instead.
    rig.train->CalculateReflection({}, {1, 0, 0}, {-1, 0, 0}, {20, 0, 19});
    EXPECT_TRUE(Near(rig.train->reflection, Vec3{-20, 0, -19}.Normalized()));
}

TEST(TrainControllerTest, ARunningEdgeTurnIsRetargetedWithoutRestartingItsTime) {
    struct Case {
        float remaining, after;
    };
    // More than 0.05 seconds left is kept as it is. At 0.05 or below the timer goes back to -1, so
    // the next Move gives the new direction a full turn's time.
    for (const Case c : {Case{0.3f, 0.3f}, Case{0.06f, 0.06f}, Case{0.05f, -1}, Case{0.01f, -1}}) {
        World world;
        TrainRig rig(20);
        rig.Build(0);
        rig.train->reflection = {0, 0, 1};
        rig.train->remainingReflectionTime = c.remaining;
        rig.train->CalculateReflection({}, {0, 0, 1}, {0, 0, -1}, {0, 0, 20});
        EXPECT_TRUE(Near(rig.train->reflection, {0, 0, -1})) << c.remaining;
        EXPECT_EQ(rig.train->remainingReflectionTime, c.after) << c.remaining;
    }
}

TEST(TrainControllerTest, AfterTheLocomotiveDiesNothingMoves) {
    World world;
    TrainRig rig;
    auto wagons = rig.Build(2);
    Steps(*rig.train, 20);
    rig.locomotive->TakeDamage(1000);
    const Vec3 wagonAt = wagons[1]->transform().Position();
    // The count is compared as well as the position, because a train that stands still must not go
    // on recording marks.
    const std::size_t marks = rig.train->Path().Points().size();
    Steps(*rig.train, 5);
    EXPECT_TRUE(Near(wagons[1]->transform().Position(), wagonAt));
    EXPECT_EQ(rig.train->Path().Points().size(), marks);
}

TEST(TrainControllerTest, CarsJoinWhereTheyAreToldAndTheLocomotiveAlwaysAtTheHead) {
    World world;
    TrainRig rig;
    auto wagons = rig.Build(2);
    Wagon& middle = rig.MakeWagon();
    // Index 1 is the place right behind the locomotive, while -1 appends at the rear. The cars
    // already there move back by one.
    rig.train->AddWagon(middle, 1);
    const auto& chain = rig.train->Wagons();
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[0], rig.locomotive);
    EXPECT_EQ(chain[1], &middle);
    EXPECT_EQ(chain[2], wagons[0]);
    EXPECT_EQ(chain[3], wagons[1]);
    // Each of the three cars takes 0.2, leaving 9.9, whichever place it joined at.
    EXPECT_FLOAT_EQ(rig.locomotive->MovementSpeed(), 10.5f - 3 * 0.2f);
}

}  // namespace
}  // namespace petri
