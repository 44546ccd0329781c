/*
 * Answers where the arena ends and which way leads back inside. Queries go through Borders(),
 * which fills the cached rectangle from the markers when first needed; only the corner test looks
 * at the markers' present positions.
 */
#include "game/enemies/ArenaBorders.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

namespace petri {

void ArenaBorders::Awake() {
    if (!_upperLeft || !_lowerRight)
        Log::Error("ArenaBorders on {} lacks a corner marker; the arena stays empty.", gameObject().Name());
}

petri::Borders ArenaBorders::Borders() const {
    if (_borders.Down == 0 && _borders.Up == 0 && _upperLeft && _lowerRight)
        _borders = petri::Borders(_upperLeft->Position(), _lowerRight->Position());
    return _borders;
}

std::array<Vec2, 4> ArenaBorders::MarkerCorners(const petri::Borders& cached) const {
    if (!_upperLeft || !_lowerRight) return {cached.UpperLeft, cached.LowerRight, cached.UpperRight, cached.LowerLeft};
    const Vec3 ul = _upperLeft->Position();
    const Vec3 lr = _lowerRight->Position();
    return {Vec2{ul.x, ul.z}, Vec2{lr.x, lr.z}, Vec2{lr.x, ul.z}, Vec2{ul.x, lr.z}};
}

Vec3 ArenaBorders::GetVectorAwayFromBorder(Vec3 position) const {
    const petri::Borders b = Borders();
    const Vec2 c{Mathf::Clamp(position.x, b.Left, b.Right), Mathf::Clamp(position.z, b.Down, b.Up)};
    // Corners come first because a corner also lies on two edges, and an edge answer would ignore
    // one of them. In an arena from -10 to 10 on both axes, (9.8, 0, 9.9) is about 0.22 from a
    // corner and yields (-9.8, 0, -9.9).
    for (Vec2 corner : MarkerCorners(b))
        if (Vec2::Distance(c, corner) < 0.5f) return {b.Center.x - c.x, 0, b.Center.y - c.y};
    if (Mathf::Abs(c.x - b.Left) < 0.1f) return {1, 0, 0};
    if (Mathf::Abs(c.x - b.Right) < 0.1f) return {-1, 0, 0};
    if (Mathf::Abs(c.y - b.Up) < 0.1f) return {0, 0, -1};
    if (Mathf::Abs(c.y - b.Down) < 0.1f) return {0, 0, 1};
    return Vec3::Zero();
}

}  // namespace petri
