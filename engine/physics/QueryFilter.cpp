/*
 * Decides whether a query may report a broadphase proxy: it must lead to a ColliderBody, pass the
 * trigger setting and be on a layer in the mask.
 */
#include "engine/physics/QueryFilter.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/GameObject.h"

namespace petri {

bool QueryFilter::Accepts(const btBroadphaseProxy& proxy) const {
    const ColliderBody* body = ColliderBody::Of(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    if (!body) return false;
    const Collider& collider = body->collider();
    if (collider.isTrigger && triggers == QueryTriggerInteraction::Ignore) return false;
    // Layer 8 has bit 256, so a mask of 256 accepts it and 255 does not.
    return (static_cast<std::uint32_t>(layerMask) & LayerBit(collider.gameObject().Layer())) != 0;
}

}  // namespace petri
