#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Vec3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/RenderStats.h"

namespace petri {

// What every pass needs to draw for one camera.
struct FrameContext {
    Matrix4x4 viewProjection;
    Vec3 cameraPosition;
    Vec3 cameraRight;
    Vec3 cameraUp;
    Vec3 cameraForward;
    int cullingMask = ~0;
    float viewportWidth = 1;
    float viewportHeight = 1;
    double now = 0;  // game time, for trails
    Vec3 lightDirection;  // the way the light travels
    Color lightColor;
    Color ambientSky;
    Color ambientGround;
    // Frustum planes (a, b, c, d) with a x + b y + c z + d >= 0 inside.
    std::array<std::array<float, 4>, 6> planes{};
    RenderStats* stats = nullptr;

    void ExtractPlanes();
    bool Visible(Vec3 centre, float radius) const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }
    float Depth(Vec3 world) const { return Vec3::Dot(world - cameraPosition, cameraForward); }
};

}  // namespace petri
