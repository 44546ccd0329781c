/*
 * Declares a render pass that holds a program, a vertex array and two stream buffers, with member
 * vectors for the vertices and 32-bit indices of the ribbons it builds from trail renderers.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"

namespace petri {

class RenderRegistry;
class TrailRenderer;

// Every trail of the frame as camera-facing ribbons, in one draw call.
class TrailPass {
public:
    TrailPass() : _indexBuffer(GL_ELEMENT_ARRAY_BUFFER) {}
    ~TrailPass();
    // A copy would hold the same vertex array name in _vao as its source.
    TrailPass(const TrailPass&) = delete;
    TrailPass& operator=(const TrailPass&) = delete;

    bool Init();
    void Draw(const FrameContext& frame, RenderRegistry& registry);

private:
    struct Vertex {
        Vec3 position;
        Color color;
        float side;
    };
    void AddRibbon(const FrameContext& frame, const TrailRenderer& trail);

    GlProgram _program;
    // GL silently ignores uniform writes to location -1.
    GLint _viewProjection = -1;
    GLuint _vao = 0;
    GlStreamBuffer _vertexBuffer;
    GlStreamBuffer _indexBuffer;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Vec3> _path;
    std::vector<float> _ages;
};

}  // namespace petri
