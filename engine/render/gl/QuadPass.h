#pragma once
#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/UnitQuad.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/QuadInstance.h"

namespace petri {

// Draws a list of quads in one instanced call, in list order, blended over the scene without
// writing depth: sprites, particles and blob shadows.
class QuadPass {
public:
    QuadPass() = default;
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    bool Init();
    void Draw(const FrameContext& frame, const std::vector<QuadInstance>& quads, bool additive);

private:
    GlProgram _program;
    GLint _viewProjection = -1;
    UnitQuad _quad;
    GlStreamBuffer _instances;
};

}  // namespace petri
