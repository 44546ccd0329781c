/*
 * Moves the train in the physics step, then updates the camera rig before the health bars,
 * skipping empty references.
 */
#include "app/TrainSandboxDirector.h"

namespace petri {

void TrainSandboxDirector::FixedUpdate() {
    if (train) train->Move();
}

void TrainSandboxDirector::LateUpdate() {
    if (rig) rig->ManualUpdate();
    if (!train) return;
    train->UpdateWagonsHealthPositions();
    train->UpdateLocomotiveHealthPosition();
}

}  // namespace petri
