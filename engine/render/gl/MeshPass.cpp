/*
 * Turns mesh renderers, floor rims and outlines into instance data and draws it with instanced
 * calls. Collect runs first for each camera: it groups opaque meshes and outlines by mesh id,
 * keeps transparent meshes in a flat list for sorting, and appends shadows to the caller's list
 * without drawing them. The three draw methods then read what Collect left. They share one staging
 * vector and one stream buffer, so each has to issue its draws before the next one uploads.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>

#include "engine/render/FloorRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/scene/GameObject.h"

namespace petri {
namespace {

constexpr float kShadowFadeHeight = 5;

Color Extra(const Material& material) {
    return {material.emission.r, material.emission.g, material.emission.b, material.GetFloat(Material::kFresnelPower)};
}

struct WorldBox {
    Vec3 min, max;
};

// Encloses the mesh's transformed bounds in a world-aligned box. All eight corners are needed,
// since a rotation can make any of them the extreme one. The bits of corner pick the high or low
// side: 5 is high x, low y, high z.
WorldBox BoxOf(const Mesh& mesh, const Matrix4x4& model) {
    const Vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    WorldBox box{model.MultiplyPoint3x4(lo), model.MultiplyPoint3x4(lo)};
    for (int corner = 1; corner < 8; ++corner) {
        const Vec3 p = model.MultiplyPoint3x4({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
        box.min = Vec3::Min(box.min, p);
        box.max = Vec3::Max(box.max, p);
    }
    return box;
}

// A soft dark ellipse on the floor under the object, nudged away from the light, fainter and wider
// the higher it floats.
void AddShadow(const FrameContext& frame, const WorldBox& box, std::vector<QuadInstance>& shadows) {
    // Shadows fall on the plane y = 0, so a box wholly below it casts none.
    if (box.max.y < 0) return;
    const float lift = Mathf::Max(box.min.y, 0.0f);
    // A box floating at 2.5 has strength 0.5, so its shadow gets alpha 0.225 and a grow factor of
    // about 2.34.
    const float strength = 1 - Mathf::Clamp01(lift / kShadowFadeHeight);
    if (strength <= 0.02f) return;
    Vec3 centre = (box.min + box.max) * 0.5f;
    const Vec3 light = frame.lightDirection;
    // Moves 35% of the way to where the light through the centre meets y = 0: light (0.6, -0.8, 0)
    // and height 2 shift x by 0.525. The guard avoids huge shifts, or a division by zero, when the
    // light is nearly level or points up.
    if (light.y < -0.2f) centre += light * (0.35f * centre.y / -light.y);
    // Slightly above y = 0, so that the quad does not share a plane with a floor lying there.
    centre.y = 0.02f;
    const float grow = 1.7f * (1 + lift * 0.15f);
    const float rx = (box.max.x - box.min.x) * 0.5f * grow, rz = (box.max.z - box.min.z) * 0.5f * grow;
    if (!frame.Visible(centre, Mathf::Max(rx, rz))) return;
    shadows.push_back({centre, static_cast<float>(QuadShape::Soft), {rx * 2, 0, 0}, 0, {0, 0, rz * 2}, 0,
                       Palette::Shadow.WithAlpha(0.45f * strength)});
}

}  // namespace

// The order has to match the members of Uniforms. A name the program does not use yields -1, which
// glUniform calls ignore, so one list serves both programs.
MeshPass::Uniforms MeshPass::Locate(const GlProgram& program) {
    return {program.Uniform("uViewProj"), program.Uniform("uViewport"),   program.Uniform("uCameraPos"),
            program.Uniform("uLightDir"), program.Uniform("uLightColor"), program.Uniform("uSky"),
            program.Uniform("uGround")};
}

bool MeshPass::Init() {
    if (!_lit.Build("meshes", shaders::kMeshVertex, shaders::kMeshFragment)) return false;
    if (!_outline.Build("outlines", shaders::kMeshVertex, shaders::kOutlineFragment, "#define OUTLINE\n")) return false;
    _litUniforms = Locate(_lit);
    _outlineUniforms = Locate(_outline);
    return true;
}

void MeshPass::Use(const GlProgram& program, const Uniforms& u, const FrameContext& frame) {
    // Comes first because glUniform calls write to the program in use.
    program.Use();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, frame.viewProjection.m.data());
    glUniform2f(u.viewport, frame.viewportWidth, frame.viewportHeight);
    glUniform3f(u.cameraPosition, frame.cameraPosition.x, frame.cameraPosition.y, frame.cameraPosition.z);
    glUniform3f(u.lightDirection, frame.lightDirection.x, frame.lightDirection.y, frame.lightDirection.z);
    glUniform3f(u.lightColor, frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
    glUniform3f(u.sky, frame.ambientSky.r, frame.ambientSky.g, frame.ambientSky.b);
    glUniform3f(u.ground, frame.ambientGround.r, frame.ambientGround.g, frame.ambientGround.b);
}

void MeshPass::Add(std::unordered_map<std::uint64_t, Batch>& batches, const std::shared_ptr<const Mesh>& mesh,
                   const MeshInstance& instance) {
    Batch& batch = batches[mesh->Id()];
    if (!batch.mesh) batch.mesh = mesh;
    batch.instances.push_back(instance);
}

void MeshPass::Collect(const FrameContext& frame, RenderRegistry& registry, std::vector<QuadInstance>& shadows) {
    // Empties the instances but keeps the map entries and their capacity for the next camera;
    // DrawBatches skips batches left empty.
    for (auto* batches : {&_opaque, &_outlines})
        for (auto& [id, batch] : *batches) batch.instances.clear();
    _transparent.clear();

    for (MeshRenderer* renderer : registry.List<MeshRenderer>()) {
        const auto& mesh = renderer->mesh();
        if (!frame.DrawsLayer(renderer->gameObject().Layer()) || mesh->Indices().empty()) continue;
        const Transform& t = renderer->transform();
        const Vec3 position = t.Position();
        const Vec3 scale = t.LossyScale();
        const Matrix4x4 model = Matrix4x4::TRS(position, t.Rotation(), scale);
        // Done before the visibility test, as an object out of view can still cast a shadow into
        // it; AddShadow tests the shadow itself.
        if (renderer->castShadows) AddShadow(frame, BoxOf(*mesh, model), shadows);
        // The largest absolute scale keeps the sphere around the whole mesh, mirrored or not:
        // radius 0.5 with scale (1, -3, 2) reaches 1.5.
        const float reach = mesh->BoundingRadius() * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z));
        if (!frame.Visible(position, reach)) continue;
        const Material& material = *renderer->sharedMaterial();
        const MeshInstance instance{model.m, material.color, Extra(material)};
        ++frame.stats->meshInstances;
        // The list stores the address of the mesh pointer, not a copy, so that pointer has to stay
        // in place until DrawTransparent has run.
        if (material.IsTransparent()) _transparent.push_back({frame.Depth(position), &mesh, instance});
        else Add(_opaque, mesh, instance);
    }

    for (FloorRenderer* floor : registry.List<FloorRenderer>()) {
        if (!frame.DrawsLayer(floor->gameObject().Layer())) continue;
        // Like the floor itself, the rim lies level and unscaled at the object's position.
        const Matrix4x4 model = Matrix4x4::TRS(floor->transform().Position(), Quat::Identity(), Vec3::One());
        // Rims join the opaque batches without a visibility test and are not counted in
        // meshInstances.
        Add(_opaque, floor->RimMesh(), {model.m, floor->rimColor, Color{0, 0, 0, 0.6f}});
    }

    // Outline widths are given for a 720-pixel-wide viewport: a width of 3 becomes 6 at 1440, the
    // same share of the picture.
    const float widthScale = frame.viewportWidth / 720.0f;
    for (Outline* outline : registry.List<Outline>())
        for (MeshRenderer* renderer : outline->gameObject().GetComponentsInChildren<MeshRenderer>()) {
            // These renderers come from the object tree rather than the registry's list, so the
            // enabled check is made here.
            if (!renderer->Enabled() || !frame.DrawsLayer(renderer->gameObject().Layer())) continue;
            const Transform& t = renderer->transform();
            const Matrix4x4 model = Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale());
            Add(_outlines, renderer->mesh(), {model.m, outline->OutlineColor, Color{outline->OutlineWidth * widthScale, 0, 0, 0}});
        }
}

// Puts all batches into one upload, then draws each from its own offset. Both loops walk the
// unchanged map, so their order agrees: after a batch of 3 instances the next starts at byte 288.
void MeshPass::DrawBatches(const FrameContext& frame, std::unordered_map<std::uint64_t, Batch>& batches) {
    _upload.clear();
    for (auto& [id, batch] : batches) _upload.insert(_upload.end(), batch.instances.begin(), batch.instances.end());
    if (_upload.empty()) return;
    _buffer.Upload(_upload.data(), _upload.size() * sizeof(MeshInstance));
    std::size_t first = 0;
    for (auto& [id, batch] : batches) {
        if (batch.instances.empty()) continue;
        const auto& entry = _meshes.Bind(batch.mesh, _buffer.Id(), first * sizeof(MeshInstance));
        glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        ++frame.stats->drawCalls;
        first += batch.instances.size();
    }
    glBindVertexArray(0);
}

void MeshPass::DrawOpaque(const FrameContext& frame) {
    Use(_lit, _litUniforms, frame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawBatches(frame, _opaque);
}

void MeshPass::DrawOutlines(const FrameContext& frame) {
    // Sets no depth function, so it relies on the GL_LEQUAL that DrawOpaque leaves behind.
    Use(_outline, _outlineUniforms, frame);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The grown back faces show only around the object, which hides the rest.
    glCullFace(GL_FRONT);
    glDisable(GL_BLEND);
    DrawBatches(frame, _outlines);
    glCullFace(GL_BACK);
}

void MeshPass::DrawTransparent(const FrameContext& frame) {
    if (_transparent.empty()) return;
    // Farthest first, so nearer surfaces blend over those behind them. The stable sort keeps equal
    // depths in collection order.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const SortedInstance& a, const SortedInstance& b) { return a.depth > b.depth; });
    _upload.clear();
    for (const SortedInstance& s : _transparent) _upload.push_back(s.instance);
    _buffer.Upload(_upload.data(), _upload.size() * sizeof(MeshInstance));
    Use(_lit, _litUniforms, frame);
    glEnable(GL_DEPTH_TEST);
    // See-through surfaces test depth but do not write it, so they cannot hide what is drawn after
    // them.
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t runStart = 0;
    // Merges only neighbours with the same mesh, as joining others would break the depth order:
    // meshes A, A, B, A take three draws, starting at 0, 2 and 3. The extra step at i == size
    // draws the last run.
    for (std::size_t i = 1; i <= _transparent.size(); ++i) {
        if (i < _transparent.size() && (*_transparent[i].mesh)->Id() == (*_transparent[runStart].mesh)->Id()) continue;
        const auto& entry = _meshes.Bind(*_transparent[runStart].mesh, _buffer.Id(), runStart * sizeof(MeshInstance));
        glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(i - runStart));
        ++frame.stats->drawCalls;
        runStart = i;
    }
    glBindVertexArray(0);
    // Depth writes go back on because the mask also applies to glClear, which would otherwise
    // leave old depth in place.
    glDepthMask(GL_TRUE);
}

}  // namespace petri
