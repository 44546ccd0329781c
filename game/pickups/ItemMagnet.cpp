/*
 * Draws boosters towards this object through trigger contacts instead of a list of its own.
 * Hearing asks for both enter and stay, so Pull runs again for as long as contact lasts.
 */
#include "game/pickups/ItemMagnet.h"

#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameLayers.h"
#include "game/pickups/IBooster.h"

namespace petri {

void ItemMagnet::Start() {
    // The sphere takes its size from _range, which overrides the radius set on the collider.
    if (_collider) _collider->radius = _range;
}

ContactHearing ItemMagnet::Hearing() const { return {kTriggerEnter | kTriggerStay, LayerBit(GameLayers::Pickup())}; }

void ItemMagnet::Pull(Collider& other) {
    if (!other.gameObject().GetComponent<IBooster>()) return;
    Transform& item = other.transform();
    const Vec3 direction = (transform().Position() - item.Position()).Normalized();
    item.SetPosition(item.Position() + direction * _magnetPower * Time::FixedDeltaTime());
}

}  // namespace petri
