/*
 * Ties the wagon's damage event to the haptic component: Start subscribes when a wagon is set, and
 * OnDestroy unsubscribes if that happened and the wagon still exists.
 */
#include "game/train/HapticWagon.h"

#include "game/train/Wagon.h"

namespace petri {

void HapticWagon::Start() {
    if (!_wagon) return;
    _wagon->TakenDamage.Add(this, &HapticWagon::OnDamage);
    _subscribed = true;
}

void HapticWagon::OnDestroy() {
    if (_subscribed && _wagon) _wagon->TakenDamage.Remove(this, &HapticWagon::OnDamage);
}

void HapticWagon::OnDamage(float) {
    if (_haptic) _haptic->Activate();
}

}  // namespace petri
