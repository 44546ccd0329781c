/*
 * Sets the train's speed multiplier and starts a routine that puts it back to 1. _boostedTrain
 * remembers which train was sped up, so an early end through Deactivate or OnDestroy restores that
 * train and leaves the speed alone when no boost is running.
 */
#include "game/modules/Booster.h"

#include "game/train/TrainController.h"

namespace petri {

void Booster::Action() {
    petri::Wagon* wagon = Wagon();
    TrainController* train = wagon ? wagon->Controller : nullptr;
    if (!train) return;
    train->IncreaseSpeed(_speedMultiplier);
    _boostedTrain = train;
    ShowBoost(true);
    // A countdown left from an earlier boost would end this one too soon.
    StopRoutine(_endRoutine);
    _endRoutine = StartRoutine(EndBoostLater());
}

Routine Booster::EndBoostLater() {
    co_await WaitForSeconds(_boostDuration);
    EndBoost();
}

void Booster::EndBoost() {
    if (_boostedTrain) _boostedTrain->IncreaseSpeed(1.0f);
    _boostedTrain = nullptr;
    ShowBoost(false);
}

void Booster::Deactivate() {
    WagonModule::Deactivate();
    StopRoutine(_endRoutine);
    EndBoost();
}

void Booster::OnDestroy() {
    if (_boostedTrain) _boostedTrain->IncreaseSpeed(1.0f);
    _boostedTrain = nullptr;
    WagonModule::OnDestroy();
}

void Booster::ShowBoost(bool shown) {
    if (_exhaust) _exhaust->SetActive(shown);
    if (_boostVFX) shown ? _boostVFX->Play() : _boostVFX->Stop();
}

}  // namespace petri
