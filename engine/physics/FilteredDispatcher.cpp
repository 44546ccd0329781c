#include "engine/physics/FilteredDispatcher.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/ContactFilter.h"

namespace petri {

bool FilteredDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const ColliderBody* bodyA = ColliderBody::Of(a);
    const ColliderBody* bodyB = ColliderBody::Of(b);
    // A query probe has no body; some algorithms ask before they build their manifold.
    if (!bodyA || !bodyB) return true;
    return _filter.Allows(*bodyA, *bodyB);
}

}  // namespace petri
