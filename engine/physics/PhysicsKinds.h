#pragma once

namespace petri {

// Makes the colliders and the rigidbody available to content.
void RegisterPhysicsKinds();

}  // namespace petri
