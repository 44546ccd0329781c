/*
 * Gives the pickups their shared life cycle: listen for state changes while enabled, hand a
 * touching car to Action, and leave through Deactivate. The base does not deactivate after Action,
 * so a subclass has to do that itself or the item stays.
 */
#include "game/pickups/TriggerItem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/core/StateController.h"
#include "game/train/Wagon.h"

namespace petri {

void TriggerItem::OnEnable() { StateController::Instance().OnGameStateChanged.Add(this, &TriggerItem::CheckState); }

void TriggerItem::OnDisable() { StateController::Instance().OnGameStateChanged.Remove(this, &TriggerItem::CheckState); }

void TriggerItem::CheckState(GameState state) {
    if (state == GameState::Game) Deactivate();
}

void TriggerItem::Deactivate() {
    // An item placed without a pool is just switched off.
    if (objectPool)
        objectPool->ReturnObject(gameObject());
    else
        gameObject().SetActive(false);
}

ContactHearing TriggerItem::Hearing() const { return {kTriggerEnter, GameLayers::Cars()}; }

void TriggerItem::OnTriggerEnter(Collider& other) {
    // Two cars touching in one step: the first one took it.
    if (!gameObject().ActiveInHierarchy()) return;
    if (Wagon* wagon = other.gameObject().GetComponent<Wagon>()) Action(*wagon);
}

}  // namespace petri
