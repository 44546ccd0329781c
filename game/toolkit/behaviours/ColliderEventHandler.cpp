/*
 * Filters contacts by layer and tag and passes the accepted ones to the matching event. The six
 * callbacks differ just in the event they choose; the two Forward overloads apply the filter.
 */
#include "game/toolkit/behaviours/ColliderEventHandler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace petri {

bool ColliderEventHandler::Passes(const GameObject& other) const {
    const int layer = other.Layer();
    // The range check comes first because shifting a 32-bit value by a negative amount or by 32
    // and more is undefined. Layer 3 tests bit 8, so a mask of 10 lets it through; the default
    // mask of 0 rejects every layer.
    if (layer < 0 || layer > 31 || (filterByLayer & (1u << layer)) == 0) return false;
    return filterByTag.empty() || other.CompareTag(filterByTag);
}

void ColliderEventHandler::Forward(const Collision& collision, const AuthoredEvent<const Collision&>& event) const {
    if (collision.gameObject && Passes(*collision.gameObject)) event.Invoke(collision);
}

void ColliderEventHandler::Forward(Collider& other, const AuthoredEvent<Collider&>& event) const {
    if (Passes(other.gameObject())) event.Invoke(other);
}

void ColliderEventHandler::OnCollisionEnter(const Collision& collision) { Forward(collision, onCollisionEnter); }
void ColliderEventHandler::OnCollisionStay(const Collision& collision) { Forward(collision, onCollisionStay); }
void ColliderEventHandler::OnCollisionExit(const Collision& collision) { Forward(collision, onCollisionExit); }
void ColliderEventHandler::OnTriggerEnter(Collider& other) { Forward(other, onTriggerEnter); }
void ColliderEventHandler::OnTriggerStay(Collider& other) { Forward(other, onTriggerStay); }
void ColliderEventHandler::OnTriggerExit(Collider& other) { Forward(other, onTriggerExit); }

}  // namespace petri
