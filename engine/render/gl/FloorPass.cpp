/*
 * Draws each floor as one four-vertex strip whose place, size and look travel in uniforms. Init
 * has to succeed before Draw, as it builds the program, looks up the uniform locations and creates
 * the shared quad. Draw sets the camera and light once, then only what differs from floor to
 * floor.
 */
#include "engine/render/gl/FloorPass.h"

#include "engine/render/FloorRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/scene/GameObject.h"

namespace petri {
namespace {

// How far past the rim the bench shadow reaches.
constexpr float kShadowReach = 1.6f;

}  // namespace

bool FloorPass::Init() {
    if (!_program.Build("floor", shaders::kFloorVertex, shaders::kFloorFragment)) return false;
    _viewProjection = _program.Uniform("uViewProj");
    _centre = _program.Uniform("uCentre");
    _extent = _program.Uniform("uExtent");
    _half = _program.Uniform("uHalf");
    _corner = _program.Uniform("uCorner");
    _rim = _program.Uniform("uRim");
    _spacing = _program.Uniform("uSpacing");
    _color = _program.Uniform("uColor");
    _gridColor = _program.Uniform("uGridColor");
    _lightDirection = _program.Uniform("uLightDir");
    _lightColor = _program.Uniform("uLightColor");
    _sky = _program.Uniform("uSky");
    _ground = _program.Uniform("uGround");
    _quad.Create();
    // Unbinds the vertex array so that a later element buffer binding cannot end up recorded in
    // the quad's.
    glBindVertexArray(0);
    return true;
}

void FloorPass::Draw(const FrameContext& frame, RenderRegistry& registry) {
    const auto& floors = registry.List<FloorRenderer>();
    if (floors.empty()) return;
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, frame.viewProjection.m.data());
    glUniform3f(_lightDirection, frame.lightDirection.x, frame.lightDirection.y, frame.lightDirection.z);
    glUniform3f(_lightColor, frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
    glUniform3f(_sky, frame.ambientSky.r, frame.ambientSky.g, frame.ambientSky.b);
    glUniform3f(_ground, frame.ambientGround.r, frame.ambientGround.g, frame.ambientGround.b);
    // Sets the full state again for each camera, since the mesh pass turns culling on and may
    // change blending.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _quad.Bind();
    for (FloorRenderer* floor : floors) {
        if (!frame.DrawsLayer(floor->gameObject().Layer())) continue;
        const Vec3 centre = floor->transform().Position();
        const float margin = floor->rimWidth + kShadowReach;
        glUniform3f(_centre, centre.x, centre.y, centre.z);
        // The quad has to cover the rim and shadow as well as the surface: with size.x 10 and
        // rimWidth 0.4 the margin is 2, so the half extent is 7 while uHalf stays 5.
        glUniform2f(_extent, floor->size.x * 0.5f + margin, floor->size.y * 0.5f + margin);
        glUniform2f(_half, floor->size.x * 0.5f, floor->size.y * 0.5f);
        glUniform1f(_corner, floor->cornerRadius);
        glUniform1f(_rim, floor->rimWidth);
        // Holds the spacing at 0.05 or more, so a zero or negative gridSpacing never reaches the
        // shader.
        glUniform1f(_spacing, Mathf::Max(floor->gridSpacing, 0.05f));
        glUniform4f(_color, floor->color.r, floor->color.g, floor->color.b, floor->color.a);
        glUniform4f(_gridColor, floor->gridColor.r, floor->gridColor.g, floor->gridColor.b, floor->gridColor.a);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++frame.stats->drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace petri
