#pragma once
#include "engine/core/Vec3.h"

namespace petri {

// One key of a track: a value at a time, in seconds from the start of the clip.
struct VectorKey {
    float time = 0.0f;
    Vec3 value{};

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
    }
};

}  // namespace petri
