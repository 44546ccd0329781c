/*
 * Derives the frustum planes from viewProjection for sphere culling, so ExtractPlanes has to run
 * again whenever that matrix changes.
 */
#include "engine/render/gl/FrameContext.h"

#include <cmath>

namespace petri {

void FrameContext::ExtractPlanes() {
    // Rows of the view-projection combined as clip-space -w <= x, y, z <= w.
    const Matrix4x4& m = viewProjection;
    // Even i gives the lower bound, odd i the upper: 0 is -w <= x, 1 is x <= w.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        auto& plane = planes[static_cast<std::size_t>(i)];
        for (int c = 0; c < 4; ++c) plane[static_cast<std::size_t>(c)] = m(3, c) + sign * m(row, c);
        // Unit normals turn plane values into distances, which Visible compares with a radius.
        const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length > 0)
            for (float& v : plane) v /= length;
    }
}

bool FrameContext::Visible(Vec3 centre, float radius) const {
    for (const auto& p : planes)
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return false;
    return true;
}

}  // namespace petri
