#include "game/ui/HealthBarTarget.h"

namespace petri {

void HealthBarTarget::FixedUpdate() {
    if (!_transform) return;
    if (const Transform* parent = _transform->Parent())
        _transform->SetPosition(parent->Position() + Vec3(0, 0, _distanceOffset));
}

}  // namespace petri
