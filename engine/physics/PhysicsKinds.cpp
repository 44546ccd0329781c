/*
 * Registers the three collider shapes, the rigidbody and the layer collision rules with
 * ComponentRegistry, so it must run before content that uses them is loaded; the strings, not the
 * C++ class names, are the registered names.
 */
#include "engine/physics/PhysicsKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerCollisionRules.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace petri {

void RegisterPhysicsKinds() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<LayerCollisionRules>("LayerCollisionRules");
}

}  // namespace petri
