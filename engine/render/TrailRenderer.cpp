/*
 * Registers the trail for drawing while enabled and, in each LateUpdate, drops expired points
 * before recording the object's new position. Points are appended in time order, so expiry only
 * has to look at the front.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace petri {

void TrailRenderer::OnEnable() { RenderRegistry::Current().Add(*this); }

void TrailRenderer::OnDisable() { RenderRegistry::Current().Remove(*this); }

void TrailRenderer::LateUpdate() {
    const double now = Time::SecondsPrecise();
    while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
    if (!emitting) return;
    const Vec3 position = transform().Position();
    if (_points.empty() || Vec3::Distance(_points.back().position, position) >= minVertexDistance)
        _points.push_back({position, now});
}

}  // namespace petri
