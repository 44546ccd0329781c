/*
 * Adds the offset to the parent's position along world z, so a parent at z 5 with offset 1 gives z
 * 6; without a parent the object stays where it is.
 */
#include "game/ui/HealthBarTarget.h"

namespace petri {

Vec3 HealthBarTarget::AnchorPoint() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->Position() + Vec3{0, 0, _distanceOffset} : transform().Position();
}

void HealthBarTarget::FixedUpdate() {
    if (_transform && _transform->Parent()) _transform->SetPosition(AnchorPoint());
}

}  // namespace petri
