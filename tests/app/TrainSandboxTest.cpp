/*
 * Loads the train sandbox into a fresh World and simulates 20 seconds of driving in each test.
 * Build registers and loads the scene and returns a reference to its train, which lives in the
 * World, so the World must outlast it. One test steers all the time and expects no bounce; the
 * other gives no input and expects at least one.
 */
#include "app/TrainSandbox.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"
#include "game/train/TrainController.h"

namespace petri {
namespace {

TrainController& Build(World& world) {
    world.RegisterScene(100, "train-sandbox", &BuildTrainSandboxScene);
    world.LoadScene(100);
    return *world.FindObjectOfType<TrainController>();
}

TEST(TrainSandboxTest, TheTrainDrivesInsideTheDishAndTheKeysTurnIt) {
    World world;
    TrainController& train = Build(world);
    ASSERT_NE(train.GetLocomotive(), nullptr);
    EXPECT_EQ(train.Wagons().size(), 5u);
    EXPECT_TRUE(train.joystick);
    // No key-up follows, so the key stays down for the whole run.
    Input::InjectKeyDown(Key::D);
    world.RunFor(20.0);
    const Borders arena = world.FindObjectOfType<ArenaBorders>()->Borders();
    EXPECT_TRUE(train.isControlsUsed);
    for (const Wagon* car : train.Wagons()) EXPECT_TRUE(arena.IsInBorders(car->transform().Position(), 0.5f));
    // Circling right the whole time: it never ran into a wall.
    EXPECT_EQ(train.remainingReflectionTime, -1.0f);
}

TEST(TrainSandboxTest, DrivingStraightItBouncesOffTheWalls) {
    World world;
    TrainController& train = Build(world);
    const Borders arena = world.FindObjectOfType<ArenaBorders>()->Borders();
    bool turned = false;
    // 1200 frames of 1/60 second make 20 seconds.
    for (int frame = 0; frame < 1200; ++frame) {
        world.Frame(1.0 / 60);
        // Gathers over all frames, because a reflection may well be over by the last one.
        turned |= train.remainingReflectionTime > 0;
        ASSERT_TRUE(arena.IsInBorders(train.FirstWagonTransform()->Position(), 0.25f)) << frame;
    }
    EXPECT_TRUE(turned);
}

}  // namespace
}  // namespace petri
