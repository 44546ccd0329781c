#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/train/Spline.h"

namespace petri {

// Edits the spline on its own object: inserts, moves, rescales, straightens and removes nodes.
class SplineController : public FieldComponent<SplineController> {
public:
    template <class V>
    void Fields(V& v) {
        v("_radius", _radius);
    }

    void Start() override { _spline = GetComponent<Spline>(); }

    // A node at the origin with a zero direction, inserted at id.
    void AddNode(int id);
    // The last node onto the object's local z axis.
    void Reset();
    // Node id to the world point position + offset, flattened onto the object's ground.
    void RefreshNode(int id, Vec3 position, Vec3 offset);
    // Node id to node 1 moved by the world point position + offset, flattened.
    void RefreshFirstNode(int id, Vec3 position, Vec3 offset);
    // A new last node off the second-to-last one, to the side sideValue, scaled.
    void RefreshLastNode(int sideValue, float scale);
    void RemoveNode();
    // Straightens the last node onto the local z axis within a second.
    Routine LerpNode();

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    SplineNode GetNode(int sideValue) const;
    Vec3 FlatLocal(Vec3 position, Vec3 offset) const;
    int LastIndex() const { return _spline ? _spline->NodeCount() - 1 : -1; }

    float _radius = 3.0f;
    Ref<Spline> _spline;
};

}  // namespace petri
