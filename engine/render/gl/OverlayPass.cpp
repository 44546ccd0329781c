/*
 * Turns a 2D draw list into one vertex array and one index array, uploads each once, and then
 * draws slices of them, starting a new slice only where the texture or the clip changes. Init has
 * to succeed before Draw, because it records the attribute layout and the index buffer in the
 * vertex array that Draw binds. Draw refills the vertices, indices and runs on every call. The
 * runs keep pointers into the caller's list, so they mean nothing once Draw has returned.
 */
#include "engine/render/gl/OverlayPass.h"

#include "engine/render/Matrix4x4.h"
#include "engine/render/gl/ShaderSources.h"

namespace petri {

OverlayPass::~OverlayPass() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

bool OverlayPass::Init() {
    if (!_program.Build("interface", shaders::kOverlayVertex, shaders::kOverlayFragment)) return false;
    _projection = _program.Uniform("uProjection");
    _texture = _program.Uniform("uTexture");
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so the vertex
    // buffer has to be bound before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, localX)));
    glEnableVertexAttribArray(4);
    // Four consecutive floats starting at halfWidth fill the shader's aShape: half width, half
    // height, corner radius and radial fill. Reordering those fields in Vertex would break this.
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, halfWidth)));
    // The index buffer binding belongs to the vertex array, so it is made while _vao is bound and
    // _vao is released only afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    glBindVertexArray(0);
    return true;
}

bool OverlayPass::SameClip(const Quad2D& a, const Quad2D& b) {
    // A clip with no width means "not clipped", whatever its other values are: x ranges 0..0 and
    // 5..5 count as the same. Draw applies the same test when it chooses whether to scissor.
    const bool noneA = a.clipX1 <= a.clipX0, noneB = b.clipX1 <= b.clipX0;
    if (noneA || noneB) return noneA == noneB;
    return a.clipX0 == b.clipX0 && a.clipY0 == b.clipY0 && a.clipX1 == b.clipX1 && a.clipY1 == b.clipY1;
}

void OverlayPass::AddQuad(const Quad2D& q) {
    // The shader rounds corners in pixels measured from the quad's centre. For x from 10 to 30, cx
    // is 20, hw is 10 and the local x runs from -10 to 10. The absolute value keeps the half size
    // positive when the corners come swapped.
    const float cx = (q.x0 + q.x1) * 0.5f, cy = (q.y0 + q.y1) * 0.5f;
    const float hw = Mathf::Abs(q.x1 - q.x0) * 0.5f, hh = Mathf::Abs(q.y1 - q.y0) * 0.5f;
    // Render textures hold their rows bottom up.
    const float v0 = q.glTexture ? 1 - q.v0 : q.v0, v1 = q.glTexture ? 1 - q.v1 : q.v1;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Bit 0 of the corner picks the right side and bit 1 the bottom, giving the order top left,
    // top right, bottom left, bottom right that the indices below rely on.
    for (int corner = 0; corner < 4; ++corner) {
        const float x = corner & 1 ? q.x1 : q.x0, y = corner & 2 ? q.y1 : q.y0;
        _vertices.push_back({x, y, corner & 1 ? q.u1 : q.u0, corner & 2 ? v1 : v0, q.color, x - cx, y - cy, hw, hh,
                             q.cornerRadius, q.radialFill});
    }
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
}

void OverlayPass::Draw(const DrawList2D& list, int width, int height, RenderStats& stats) {
    if (list.quads.empty()) return;
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        const Quad2D& quad = list.quads[i];
        const GLuint texture = quad.glTexture ? quad.glTexture : quad.image ? _textures.Get(*quad.image) : _textures.White();
        // Only the latest run is compared, which keeps the list's painting order: textures A, B, A
        // make three runs, not two.
        if (_runs.empty() || _runs.back().texture != texture || !SameClip(*_runs.back().clip, quad))
            _runs.push_back({texture, &quad, i, 0});
        ++_runs.back().quadCount;
        AddQuad(quad);
    }
    stats.interfaceQuads += static_cast<int>(list.quads.size());

    _program.Use();
    const Matrix4x4 projection = Matrix4x4::ScreenOrtho(static_cast<float>(width), static_cast<float>(height));
    glUniformMatrix4fv(_projection, 1, GL_FALSE, projection.m.data());
    glUniform1i(_texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is blended with a factor of one so that coverage adds up: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
    _vertexBuffer.Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    _indexBuffer.Upload(_indices.data(), _indices.size() * sizeof(std::uint32_t));
    for (const Run& run : _runs) {
        const Quad2D& c = *run.clip;
        // With a height of 100, a clip from y 20 to 50 becomes a scissor starting at row 50, 30
        // rows high. The height is held at zero or more because glScissor rejects negative sizes.
        if (c.clipX1 > c.clipX0) {
            glEnable(GL_SCISSOR_TEST);
            // GL counts rows from the bottom.
            glScissor(static_cast<GLint>(c.clipX0), static_cast<GLint>(static_cast<float>(height) - c.clipY1),
                      static_cast<GLsizei>(c.clipX1 - c.clipX0), static_cast<GLsizei>(Mathf::Max(c.clipY1 - c.clipY0, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // The offset is in bytes: a run that starts at quad 3 begins at index 18, which is byte
        // 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    // The scissor test would also limit later clears and draws, so it must not stay on.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace petri
