/*
 * Samples a piecewise linear curve by scanning for the first key at or after the time.
 */
#include "game/enemies/Curve.h"

namespace petri {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& from = keys[i - 1];
        const CurveKey& to = keys[i];
        if (time > to.time) continue;
        const float span = to.time - from.time;
        // Two keys at one time would divide by zero, so the later value wins. Between (0, 0) and
        // (2, 10), time 0.5 gives 2.5.
        return span <= 0 ? to.value : from.value + (to.value - from.value) * (time - from.time) / span;
    }
    return keys.back().value;
}

}  // namespace petri
