#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/tween/PathType.h"

namespace petri {

// A path through points, travelled at an even speed: a fraction of it is that share of its length.
// A Catmull-Rom path is measured along `resolution` pieces per segment.
class TweenPath {
public:
    TweenPath(std::vector<Vec3> points, PathType type, int resolution);

    // The point at this share of the length, clamped to [0, 1].
    Vec3 PointAt(float fraction) const;
    float Length() const { return _samples.empty() ? 0.0f : _samples.back().distance; }
    Vec3 Start() const { return _points.front(); }
    Vec3 End() const { return _points.back(); }

private:
    struct Sample {
        float distance;   // along the path from its start
        float parameter;  // segment index plus the place inside it
    };
    Vec3 CurvePoint(float parameter) const;
    Vec3 Control(std::ptrdiff_t index) const;

    std::vector<Vec3> _points;
    PathType _type;
    std::vector<Sample> _samples;
};

}  // namespace petri
