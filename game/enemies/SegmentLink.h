#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace petri {

// A rope between a worm's segment and the one in front of it: each physics step the segment is
// pulled back within `distance` of its leader and turned to face it, so the body trails the head.
class SegmentLink : public FieldComponent<SegmentLink> {
public:
    template <class V>
    void Fields(V& v) {
        v("leader", leader);
        v("distance", distance);
    }

    void FixedUpdate() override;

    Ref<Transform> leader;
    float distance = 0.6f;
};

}  // namespace petri
