/*
 * Feeds world-space quads to the GPU as per-instance data and draws them as copies of one
 * four-corner strip. Init has to succeed first, since it ties the instance buffer to the
 * attributes that Draw uses.
 */
#include "engine/render/gl/QuadPass.h"

#include "engine/render/gl/ShaderSources.h"

namespace petri {

bool QuadPass::Init() {
    if (!_program.Build("quads", shaders::kQuadVertex, shaders::kQuadFragment)) return false;
    _viewProjection = _program.Uniform("uViewProj");
    _quad.Create();
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    // Slots 1 to 4 split the 16 floats of a QuadInstance into four vec4s: slot 2 starts at byte 16
    // and holds axisX with the seed in w. A divisor of 1 moves them on once per quad instead of
    // once per corner.
    for (GLuint slot = 1; slot <= 4; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(QuadInstance), reinterpret_cast<const void*>((slot - 1) * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
    return true;
}

void QuadPass::Draw(const FrameContext& frame, const std::vector<QuadInstance>& quads, bool additive) {
    if (quads.empty()) return;
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, frame.viewProjection.m.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Things lying on the floor win against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    _instances.Upload(quads.data(), quads.size() * sizeof(QuadInstance));
    _quad.Bind();
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads.size()));
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++frame.stats->drawCalls;
}

}  // namespace petri
