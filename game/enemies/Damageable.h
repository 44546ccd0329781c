#pragma once
#include "engine/core/Vec3.h"
#include "engine/scene/Component.h"

namespace petri {

// Anything weapons can hurt and knock back, reached through the collider they hit.
class Damageable : public Component {
public:
    virtual void TakeDamage(float damage) = 0;
    // Lowers health with no other effect: no death check, no bar refresh, no flash.
    virtual void TakeExtraDamage(float damage) = 0;
    // Away from target by force world units.
    virtual void Push(Vec3 target, float force) = 0;
};

}  // namespace petri
