/*
 * Switches off contact between the colliders found on this object and its children when it awakes;
 * colliders added later are not covered.
 */
#include "game/toolkit/behaviours/DisableSelfCollisions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace petri {

void DisableSelfCollisions::Awake() {
    const std::vector<Collider*> colliders = gameObject().GetComponentsInChildren<Collider>(true);
    // Starting j after i visits each pair once: four colliders give six calls.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) Physics::IgnoreCollision(*colliders[i], *colliders[j]);
}

}  // namespace petri
