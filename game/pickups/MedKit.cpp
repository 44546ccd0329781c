/*
 * Heals through the touching car and guards the kit's flight across reuse. Action finishes with
 * Deactivate, after the effect has been placed at the kit's position.
 */
#include "game/pickups/MedKit.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/train/Wagon.h"

namespace petri {

void MedKit::OnDisable() {
    Tween::Kill(transform());
    // The base still has to remove the state subscription made in its OnEnable.
    TriggerItem::OnDisable();
}

void MedKit::Action(Wagon& wagon) {
    if (_effect) _effect.Instantiate().transform().SetPosition(transform().Position());
    wagon.TakeMedkit(_hpRepair);
    Deactivate();
}

void MedKit::EnableCollider(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

void MedKit::EnableTrail(bool enable) {
    if (_trail) _trail->emitting = enable;
}

}  // namespace petri
