/*
 * On waking, goes through all layers for each rule and ignores those the rule does not name; where
 * two rules disagree on a pair, the later wins.
 */
#include "engine/physics/LayerCollisionRules.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace petri {

void LayerCollisionRules::Awake() {
    for (const Rule& rule : rules) {
        for (int other = 0; other < kLayerCount; ++other) {
            const bool meets = std::find(rule.collidesWith.begin(), rule.collidesWith.end(), other) != rule.collidesWith.end();
            Physics::IgnoreLayerCollision(rule.layer, other, !meets);
        }
    }
}

}  // namespace petri
