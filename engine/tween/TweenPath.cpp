/*
 * Turns waypoints into a curve that can be read by share of its length. The constructor walks the
 * curve once and records the running distance against the curve parameter. PointAt looks a
 * distance up in that table, interpolates the parameter between two entries and has CurvePoint
 * compute the position, with Control supplying the neighbours that the end segments lack.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <utility>

namespace petri {

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type) {
    // Keeps front() and back() valid for an empty list. A single point makes no segments, so the
    // length is 0 and PointAt returns that point.
    if (_points.empty()) _points.push_back(Vec3::Zero());
    // One piece measures a straight segment exactly. A curve is measured by chords, so more pieces
    // bring the length and the even speed closer to the true curve.
    const int pieces = type == PathType::Linear ? 1 : std::max(resolution, 1);
    const std::size_t segments = _points.size() - 1;
    Vec3 previous = _points.front();
    float distance = 0.0f;
    _samples.push_back({0.0f, 0.0f});
    for (std::size_t segment = 0; segment < segments; ++segment) {
        for (int piece = 1; piece <= pieces; ++piece) {
            const float parameter =
                static_cast<float>(segment) + static_cast<float>(piece) / static_cast<float>(pieces);
            const Vec3 point = CurvePoint(parameter);
            distance += Vec3::Distance(previous, point);
            _samples.push_back({distance, parameter});
            previous = point;
        }
    }
}

Vec3 TweenPath::PointAt(float fraction) const {
    const float length = Length();
    if (length <= 0.0f) return _points.back();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * length;
    // With linear points at x = 0, 1 and 4 the samples are (0, 0), (1, 1) and (4, 2). Fraction 0.5
    // is distance 2, a third of the way from the second sample to the third, so the parameter is
    // 1.33 and x is 2.
    const auto after = std::lower_bound(_samples.begin(), _samples.end(), distance,
                                        [](const Sample& s, float d) { return s.distance < d; });
    if (after == _samples.begin()) return _points.front();
    if (after == _samples.end()) return _points.back();
    const Sample& before = *(after - 1);
    const float span = after->distance - before.distance;
    const float t = span > 0.0f ? (distance - before.distance) / span : 0.0f;
    return CurvePoint(before.parameter + (after->parameter - before.parameter) * t);
}

// The points beyond either end continue the first and last segments, so the curve ends without a hook.
Vec3 TweenPath::Control(std::ptrdiff_t index) const {
    const auto count = static_cast<std::ptrdiff_t>(_points.size());
    if (index < 0) return _points[0] * 2.0f - _points[std::min<std::ptrdiff_t>(1, count - 1)];
    if (index >= count) return _points[count - 1] * 2.0f - _points[std::max<std::ptrdiff_t>(count - 2, 0)];
    return _points[index];
}

Vec3 TweenPath::CurvePoint(float parameter) const {
    const auto last = static_cast<std::ptrdiff_t>(_points.size()) - 1;
    if (last <= 0) return _points.front();
    // The path's end has a parameter equal to the last index. The clamp puts it in the last
    // segment with t = 1, so segment + 1 stays in range.
    const auto segment = std::clamp(static_cast<std::ptrdiff_t>(parameter), std::ptrdiff_t{0}, last - 1);
    const float t = std::clamp(parameter - static_cast<float>(segment), 0.0f, 1.0f);
    const Vec3 p1 = _points[segment];
    const Vec3 p2 = _points[segment + 1];
    if (_type == PathType::Linear) return Vec3::LerpUnclamped(p1, p2, t);
    const Vec3 p0 = Control(segment - 1);
    const Vec3 p3 = Control(segment + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace petri
