/*
 * Builds a path from the current position and the waypoints at startup, then places the transform
 * on it at each eased fraction.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transform.h"

namespace petri {
namespace {
// How far ahead, as a share of the path, a ToPath tween looks to find its heading.
constexpr float kLookAhead = 0.01f;
}  // namespace

PathTweener::PathTweener(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
                         int resolution)
    : PropertyTweener(&target, duration),
      _transform(target),
      _waypoints(std::move(waypoints)),
      _type(type),
      _mode(mode),
      _resolution(resolution) {}

void PathTweener::Startup() {
    std::vector<Vec3> points{_transform.Position()};
    points.insert(points.end(), _waypoints.begin(), _waypoints.end());
    _path.emplace(std::move(points), _type, _resolution);
}

void PathTweener::Apply(float eased, float, long long loopsDone) {
    // Curves that overshoot are held at the ends of the path.
    const float at = std::clamp(eased, 0.0f, 1.0f);
    // Incremental loops continue from the last end: a path from x = 0 to 4 is shifted by 8 after
    // two loops.
    const Vec3 offset = (_path->End() - _path->Start()) * static_cast<float>(loopsDone);
    _transform.SetPosition(_path->PointAt(at) + offset);
    if (_mode != PathMode::ToPath) return;
    const float ahead = std::min(at + kLookAhead, 1.0f);
    // Near the end the window slides back, so at 1 it still spans 0.99 to 1.
    const Vec3 heading = _path->PointAt(ahead) - _path->PointAt(ahead - kLookAhead);
    if (heading.SqrMagnitude() > 1e-12f) _transform.SetRotation(Quat::LookRotation(heading));
}

}  // namespace petri
