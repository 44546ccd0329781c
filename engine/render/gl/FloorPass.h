#pragma once
#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/UnitQuad.h"

namespace petri {

class RenderRegistry;

// The dish floors, drawn first: the surface writes depth so what lies on it can sit on it.
class FloorPass {
public:
    FloorPass() = default;
    FloorPass(const FloorPass&) = delete;
    FloorPass& operator=(const FloorPass&) = delete;

    bool Init();
    void Draw(const FrameContext& frame, RenderRegistry& registry);

private:
    GlProgram _program;
    GLint _viewProjection = -1, _centre = -1, _extent = -1, _half = -1, _corner = -1, _rim = -1, _spacing = -1,
          _color = -1, _gridColor = -1, _lightDirection = -1, _lightColor = -1, _sky = -1, _ground = -1;
    UnitQuad _quad;
};

}  // namespace petri
