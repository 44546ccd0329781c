#include "game/pickups/SpeedIncreaser.h"

#include "game/train/TrainController.h"
#include "game/train/Wagon.h"

namespace petri {
namespace {

void DeactivateSpeedIncrease(const Ref<Wagon>& collector) {
    if (collector && collector->Controller) collector->Controller->IncreaseSpeed(1.0f);
}

// Runs on the train, which outlives the pickup. It holds the collector itself, as the pickup may be
// back in play for another car by then.
Routine WaitDisable(Ref<Wagon> collector, float duration) {
    co_await WaitForSeconds(duration);
    DeactivateSpeedIncrease(collector);
}

}  // namespace

void SpeedIncreaser::Action(Wagon& collector) {
    TrainController* train = collector.Controller;
    if (!train) return;
    train->IncreaseSpeed(multiplier);
    wagon = &collector;
    train->StartRoutine(WaitDisable(wagon, duration));
    Deactivate();
}

}  // namespace petri
