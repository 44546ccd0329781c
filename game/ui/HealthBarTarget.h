#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace petri {

// The point a unit's health bar follows: a fixed world offset from the unit, so the bar does not
// swing round when the unit turns.
class HealthBarTarget : public FieldComponent<HealthBarTarget> {
public:
    template <class V>
    void Fields(V& v) {
        v("_distanceOffset", _distanceOffset);
    }

    void Start() override { _transform = &transform(); }
    void FixedUpdate() override;

    // Where the anchor belongs now: the unit's position and the offset. A bar reads this rather than
    // the anchor's own position, which lags a physics step behind and collapses onto the unit while
    // the unit is scaled to nothing (growing in).
    Vec3 AnchorPoint() const;

    float DistanceOffset() const { return _distanceOffset; }

private:
    // World units along +z, the screen's up from the level's camera.
    float _distanceOffset = 1.0f;
    Ref<Transform> _transform;
};

}  // namespace petri
