#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace petri {

Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() {
    // Ignored pairs outlive OnDisable, and a collider that never woke has none of the lifecycle.
    if (World::Exists())
        if (auto* physics = World::Instance().FindService<Physics>()) physics->Forget(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { Physics::Current().Add(*this); }

void Collider::OnDisable() { Physics::Current().Remove(*this); }

}  // namespace petri
