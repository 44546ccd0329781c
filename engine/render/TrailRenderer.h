#pragma once
#include <deque>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/render/Renderable.h"

namespace petri {

// A ribbon through the positions its object passed in the last `time` seconds of game time,
// narrowing from startWidth at the object to endWidth at the tail and facing the camera.
// Changing `time` at run time lengthens or shortens it from then on.
class TrailRenderer : public FieldComponent<TrailRenderer, Renderable> {
public:
    struct Point {
        Vec3 position;
        double time;
    };

    float time = 5;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    // A new point is recorded once the object moved this far from the last one.
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { _points.clear(); }
    std::size_t PositionCount() const { return _points.size(); }
    Vec3 GetPosition(std::size_t index) const { return _points.at(index).position; }
    // Oldest first; the object's own position is the head, drawn beyond the last point.
    const std::deque<Point>& Points() const { return _points; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("startColor", startColor);
        v("endColor", endColor);
        v("minVertexDistance", minVertexDistance);
        v("emitting", emitting);
        v("material", _materialName);
    }

private:
    std::deque<Point> _points;
};

}  // namespace petri
