/*
 * Turns the recorded points of each trail on a drawn layer into a ribbon that faces the camera,
 * and draws all the ribbons in one indexed call. Draw empties the shared vertex and index arrays,
 * AddRibbon appends to them, and only then are they uploaded. The facing depends on the camera, so
 * the geometry is rebuilt on every Draw.
 */
#include "engine/render/gl/TrailPass.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/scene/GameObject.h"

namespace petri {

TrailPass::~TrailPass() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

bool TrailPass::Init() {
    if (!_program.Build("trails", shaders::kTrailVertex, shaders::kTrailFragment)) return false;
    _viewProjection = _program.Uniform("uViewProj");
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, side)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    glBindVertexArray(0);
    return true;
}

void TrailPass::AddRibbon(const FrameContext& frame, const TrailRenderer& trail) {
    // _path and _ages are scratch space refilled per trail, and their entries have to stay in
    // step.
    _path.clear();
    _ages.clear();
    for (const TrailRenderer::Point& p : trail.Points()) {
        _path.push_back(p.position);
        _ages.push_back(static_cast<float>(frame.now - p.time));
    }
    const Vec3 head = trail.transform().Position();
    // The live position joins the path with age 0, so the ribbon reaches the object. It is left
    // out when it sits on the last point, as a segment without length has no direction.
    if (_path.empty() || Vec3::Distance(_path.back(), head) > 1e-4f) {
        _path.push_back(head);
        _ages.push_back(0);
    }
    // One point makes no segment, and the lifetime is a divisor further down.
    if (_path.size() < 2 || trail.time <= 0) return;
    const Color tint = trail.sharedMaterial()->color;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 0; i < _path.size(); ++i) {
        // Inner points take their direction from both neighbours, which smooths the bends; the
        // ends use the one neighbour they have.
        const Vec3 before = _path[i == 0 ? 0 : i - 1];
        const Vec3 after = _path[i + 1 < _path.size() ? i + 1 : i];
        // With a lifetime of 2 and an age of 0.5, u is 0.25; widths from 0.4 to 0 then give a half
        // width of 0.15. Older points are held at the end values.
        const float u = Mathf::Clamp01(_ages[i] / trail.time);
        const float halfWidth = Mathf::Lerp(trail.startWidth, trail.endWidth, u) * 0.5f;
        const Color color = Color::Lerp(trail.startColor, trail.endColor, u) * tint;
        // The cross product is perpendicular to both the path and the line to the camera, so the
        // ribbon shows its broad side.
        const Vec3 side = Vec3::Cross(after - before, frame.cameraPosition - _path[i]).Normalized() * halfWidth;
        _vertices.push_back({_path[i] - side, color, -1});
        _vertices.push_back({_path[i] + side, color, 1});
    }
    // Point i owns vertices first + 2i and the one after it, and each pair of neighbours makes two
    // triangles: three points give 12 indices. Starting from first keeps separate trails
    // unconnected.
    for (std::uint32_t i = 0; i + 1 < _path.size(); ++i) {
        const std::uint32_t a = first + i * 2;
        _indices.insert(_indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

void TrailPass::Draw(const FrameContext& frame, RenderRegistry& registry) {
    _vertices.clear();
    _indices.clear();
    for (TrailRenderer* trail : registry.List<TrailRenderer>())
        if (frame.DrawsLayer(trail->gameObject().Layer())) AddRibbon(frame, *trail);
    if (_indices.empty()) return;
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, frame.viewProjection.m.data());
    glEnable(GL_DEPTH_TEST);
    // Solid things still hide the ribbons, but the ribbons do not hide each other or what is drawn
    // later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
    _vertexBuffer.Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    _indexBuffer.Upload(_indices.data(), _indices.size() * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++frame.stats->drawCalls;
}

}  // namespace petri
