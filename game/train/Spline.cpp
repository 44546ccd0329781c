/*
 * Keeps a list of nodes and derives from it one cubic curve for each neighbouring pair, with its
 * measured length. Each edit that passes its index check rebuilds all the curves, so GetLocation
 * and Length read results that match the nodes.
 */
#include "game/train/Spline.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace petri {

namespace {

// Enough to measure a gentle curve to well under one percent.
constexpr int kLengthSamples = 24;

}  // namespace

// The Bernstein form of a cubic: t = 0 gives p0 and t = 1 gives p3, while p1 and p2 only pull the
// curve.
Vec3 Spline::Curve::At(float t) const {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void Spline::AddNode(const SplineNode& node) { InsertNode(NodeCount(), node); }

void Spline::InsertNode(int index, const SplineNode& node) {
    if (index < 0 || index > NodeCount()) return;
    _nodes.insert(_nodes.begin() + index, node);
    RefreshCurves();
}

void Spline::SetNode(int index, const SplineNode& node) {
    if (index < 0 || index >= NodeCount()) return;
    _nodes[static_cast<std::size_t>(index)] = node;
    RefreshCurves();
}

void Spline::RemoveNode(int index) {
    if (index < 0 || index >= NodeCount()) return;
    _nodes.erase(_nodes.begin() + index);
    RefreshCurves();
}

void Spline::RefreshCurves() {
    _curves.clear();
    for (std::size_t i = 1; i < _nodes.size(); ++i) {
        const SplineNode& from = _nodes[i - 1];
        const SplineNode& to = _nodes[i];
        // The arrival point is the target's direction mirrored through its position: position z 4
        // and direction z 5 put p2 at z 3.
        Curve curve{from.position, from.direction, to.position * 2.0f - to.direction, to.position};
        Vec3 last = curve.p0;
        for (int s = 1; s <= kLengthSamples; ++s) {
            const Vec3 next = curve.At(static_cast<float>(s) / kLengthSamples);
            // The length is a sum of straight chords, so a sharply bent curve measures slightly
            // short.
            curve.length += Vec3::Distance(last, next);
            last = next;
        }
        _curves.push_back(curve);
    }
}

Vec3 Spline::GetLocation(float t) const {
    if (_curves.empty()) return _nodes.empty() ? Vec3::Zero() : _nodes.front().position;
    const float clamped = Mathf::Clamp(t, 0.0f, static_cast<float>(_curves.size()));
    // The whole part of t picks the curve and the rest is the place on it. With two curves, t = 2
    // would pick index 2, so the minimum makes it curve 1 at its end.
    const auto index = std::min(static_cast<std::size_t>(clamped), _curves.size() - 1);
    return _curves[index].At(clamped - static_cast<float>(index));
}

float Spline::Length() const {
    float length = 0.0f;
    for (const Curve& curve : _curves) length += curve.length;
    return length;
}

}  // namespace petri
