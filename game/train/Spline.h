#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace petri {

// One node of a spline, in the spline object's local space. The direction is the point the curve
// heads for as it leaves the node; it arrives along the mirror of that point.
struct SplineNode {
    Vec3 position = Vec3::Zero();
    Vec3 direction = Vec3::Zero();
    Vec2 scale{1.0f, 1.0f};

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("direction", direction);
        v("scale", scale);
    }
};

// A chain of cubic curves through its nodes, recomputed whenever a node changes.
class Spline : public FieldComponent<Spline> {
public:
    template <class V>
    void Fields(V& v) {
        v("nodes", _nodes);
    }

    void Awake() override { RefreshCurves(); }

    int NodeCount() const { return static_cast<int>(_nodes.size()); }
    const SplineNode& Node(int index) const { return _nodes.at(static_cast<std::size_t>(index)); }
    void AddNode(const SplineNode& node);
    // At index, which may be the count to append.
    void InsertNode(int index, const SplineNode& node);
    void SetNode(int index, const SplineNode& node);
    void RemoveNode(int index);

    // The point at t, from 0 at the first node to the number of curves at the last.
    Vec3 GetLocation(float t) const;
    float Length() const;

private:
    struct Curve {
        Vec3 p0, p1, p2, p3;
        float length = 0.0f;
        Vec3 At(float t) const;
    };
    void RefreshCurves();

    std::vector<SplineNode> _nodes;
    std::vector<Curve> _curves;
};

}  // namespace petri
