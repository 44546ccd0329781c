/*
 * Finds the transform afresh on each call, so the collider must still exist; a hit without one
 * gives null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace petri {

Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    if (Rigidbody* body = collider->AttachedRigidbody()) return &body->transform();
    return &collider->transform();
}

}  // namespace petri
