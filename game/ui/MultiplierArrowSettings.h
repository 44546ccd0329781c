#pragma once
#include "engine/core/Vec2.h"

namespace petri {

// The multiplier the arrow picks while its angle lies in angleRange (degrees, both ends included).
struct MultiplierArrowSettings {
    Vec2 angleRange;
    int multiplier = 1;

    template <class V>
    void Fields(V& v) {
        v("angleRange", angleRange);
        v("multiplier", multiplier);
    }
};

}  // namespace petri
