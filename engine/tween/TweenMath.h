#pragma once
#include "engine/core/Quat.h"

namespace petri {

// How a tweened value is offset and interpolated: by addition for numbers, vectors and colours.
template <class T>
struct TweenMath {
    static T Offset(T base, T delta) { return base + delta; }
    static T At(T start, T end, float eased, long long loopsDone) {
        return start + (end - start) * (eased + static_cast<float>(loopsDone));
    }
};

// Rotations compose: an offset turns about the local axes, and each incremental loop adds the whole turn.
template <>
struct TweenMath<Quat> {
    static Quat Offset(Quat base, Quat delta) { return base * delta; }
    static Quat At(Quat start, Quat end, float eased, long long loopsDone) {
        const Quat between = Quat::SlerpUnclamped(start, end, eased);
        if (loopsDone == 0) return between;
        float angle = 0.0f;
        Vec3 axis;
        (end * start.Inverse()).ToAngleAxis(angle, axis);
        return Quat::AngleAxis(angle * static_cast<float>(loopsDone), axis) * between;
    }
};

}  // namespace petri
