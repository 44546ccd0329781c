#include "game/pickups/ItemMagnet.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/pickups/IBooster.h"

namespace petri {

void ItemMagnet::Start() {
    if (_collider) _collider->radius = _range;
}

void ItemMagnet::Pull(Collider& other) {
    if (!other.gameObject().GetComponent<IBooster>()) return;
    Transform& item = other.transform();
    const Vec3 direction = (transform().Position() - item.Position()).Normalized();
    item.SetPosition(item.Position() + direction * _magnetPower * Time::FixedDeltaTime());
}

}  // namespace petri
