#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/TextureCache.h"

namespace petri {

// The interface on top of the scene: the draw list's quads in order, one draw call per run of
// quads with the same texture and clip rectangle.
class OverlayPass {
public:
    OverlayPass() : _indexBuffer(GL_ELEMENT_ARRAY_BUFFER) {}
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    bool Init();
    void Draw(const DrawList2D& list, int width, int height, RenderStats& stats);
    void EndFrame() { _textures.EndFrame(); }

private:
    struct Vertex {
        float x, y, u, v;
        Color color;
        float localX, localY;
        float halfWidth, halfHeight, cornerRadius, radialFill;
    };
    struct Run {
        GLuint texture;
        const Quad2D* clip;  // the first quad of the run: its clip rectangle holds for the run
        std::size_t firstQuad;
        std::size_t quadCount;
    };
    static bool SameClip(const Quad2D& a, const Quad2D& b);
    void AddQuad(const Quad2D& quad);

    GlProgram _program;
    GLint _projection = -1;
    GLint _texture = -1;
    GLuint _vao = 0;
    GlStreamBuffer _vertexBuffer;
    GlStreamBuffer _indexBuffer;
    TextureCache _textures;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace petri
