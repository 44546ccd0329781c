/*
 * Turns world points and side choices into node edits on the spline, which rebuilds its curves
 * after each one. Start fetches the spline, and until then the editing methods do nothing. Most
 * edits build a fresh node, so its scale returns to 1 unless it is set again.
 */
#include "game/train/SplineController.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace petri {

void SplineController::AddNode(int id) {
    if (_spline) _spline->InsertNode(id, SplineNode{});
}

SplineNode SplineController::GetNode(int sideValue) const {
    // Needs at least two nodes, which RefreshLastNode checks before calling.
    const Vec3 p = _spline->Node(_spline->NodeCount() - 2).position;
    const float x = (p.x + _radius) * static_cast<float>(sideValue);
    SplineNode node;
    node.position = {x, p.y, p.z + _radius};
    // From a previous node at (0, 0, 4), radius 3 and side -1 give position (-3, 0, 7) and
    // direction (-6, 0, 7).
    node.direction = {2.0f * x, 0.0f, p.z + _radius};
    return node;
}

void SplineController::RefreshLastNode(int sideValue, float scale) {
    if (!_spline || _spline->NodeCount() < 2) return;
    SplineNode node = GetNode(sideValue);
    node.scale = {scale, scale};
    _spline->SetNode(LastIndex(), node);
}

Vec3 SplineController::FlatLocal(Vec3 position, Vec3 offset) const {
    const Vec3 q = transform().InverseTransformPoint(position + offset);
    return {q.x, 0.0f, q.z};
}

void SplineController::RefreshNode(int id, Vec3 position, Vec3 offset) {
    if (!_spline) return;
    const Vec3 q = FlatLocal(position, offset);
    SplineNode node;
    node.position = q;
    // With direction equal to position, both control points at this node fall on the node itself.
    node.direction = q;
    _spline->SetNode(id, node);
}

void SplineController::RefreshFirstNode(int id, Vec3 position, Vec3 offset) {
    if (!_spline || _spline->NodeCount() < 2) return;
    const Vec3 q = FlatLocal(position, offset);
    SplineNode node;
    node.position = _spline->Node(1).position + q;
    node.direction = q;
    _spline->SetNode(id, node);
}

void SplineController::RemoveNode() {
    if (_spline) _spline->RemoveNode(LastIndex());
}

void SplineController::Reset() {
    // LastIndex is -1 for a spline without nodes, and Node would then be read out of range.
    if (!_spline || LastIndex() < 0) return;
    SplineNode node = _spline->Node(LastIndex());
    node.direction = {0.0f, 0.0f, node.direction.z};
    node.position = {0.0f, 0.0f, node.position.z};
    _spline->SetNode(LastIndex(), node);
}

Routine SplineController::LerpNode() {
    float t = 0.0f;
    // The spline and its last node are looked up again every frame, because nodes can change while
    // the routine waits.
    while (t < 1.0f && _spline && LastIndex() >= 0) {
        t += Time::DeltaTime();
        const float f = Mathf::Clamp01(t);
        SplineNode node = _spline->Node(LastIndex());
        node.direction = Vec3::Lerp(node.direction, {0.0f, 0.0f, node.direction.z}, f);
        // Each step starts from the node as already moved, so it closes in faster than a straight
        // blend: x = 4 goes to 2 at f = 0.5 and to 0 at f = 1.
        node.position = Vec3::Lerp(node.position, {0.0f, 0.0f, node.position.z}, f);
        _spline->SetNode(LastIndex(), node);
        co_await NextFrame();
    }
}

}  // namespace petri
