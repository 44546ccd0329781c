/*
 * A small pickup that counts its takings shows the rules of the base TriggerItem: a car's touch
 * takes it, the Game state clears it, and an inactive one misses state changes. The tests call the
 * trigger handler or set states directly, so no physics step or frame is run.
 */
#include "game/pickups/TriggerItem.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/game/pickups/PickupsRig.h"

namespace petri {
namespace {

using test::PickupsRig;

class CountingPickup : public FieldComponent<CountingPickup, TriggerItem> {
public:
    void Action(Wagon& wagon) override {
        ++taken;
        by = &wagon;
        // Leaving play is done by the action itself, so the first test sees both the count and the
        // deactivation from one touch.
        Deactivate();
    }
    int taken = 0;
    Wagon* by = nullptr;
};

TEST(TriggerItemTest, ACarTakesThePickupAndItLeavesPlay) {
    World world;
    PickupsRig rig;
    auto& pickup = GameObject::Create("Boost").AddComponent<CountingPickup>();
    pickup.OnTriggerEnter(*rig.carCollider);
    EXPECT_EQ(pickup.taken, 1);
    EXPECT_EQ(pickup.by, rig.carCollider->gameObject().GetComponent<Wagon>());
    EXPECT_FALSE(pickup.gameObject().ActiveSelf());
}

TEST(TriggerItemTest, APickupLyingAroundIsClearedOnlyWhenTheNextWaveStarts) {
    World world;
    PickupsRig rig;
    auto& pickup = GameObject::Create("Boost").AddComponent<CountingPickup>();
    for (GameState state : {GameState::WaveCompleted, GameState::WaveChange, GameState::StartWave})
        StateController::Instance().SetState(state);
    EXPECT_TRUE(pickup.gameObject().ActiveSelf());
    StateController::Instance().SetState(GameState::Game);
    EXPECT_FALSE(pickup.gameObject().ActiveSelf());
    // Being cleared is not being taken: the pickup goes inactive without its Action running.
    EXPECT_EQ(pickup.taken, 0);
}

TEST(TriggerItemTest, AnIdlePickupIgnoresStateChanges) {
    World world;
    PickupsRig rig;
    auto& pickup = GameObject::Create("Boost").AddComponent<CountingPickup>();
    // The Game state passes while the pickup is inactive. Once enabled it must stay active, which
    // shows that the missed change isn't applied late.
    pickup.gameObject().SetActive(false);
    StateController::Instance().SetState(GameState::Game);
    pickup.gameObject().SetActive(true);
    EXPECT_TRUE(pickup.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace petri
