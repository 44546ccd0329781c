#pragma once
#include <array>

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace petri {

// A 4x4 matrix stored column by column, the layout GL uniforms take.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    // Scale, then rotation, then translation: the transform of an object.
    static Matrix4x4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    // World to camera space (x right, y up, z forward) for a camera at position with rotation.
    static Matrix4x4 View(Vec3 position, Quat rotation);
    // Camera space to GL clip space; depth grows with z, as the left-handed world does.
    static Matrix4x4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    // Pixels (origin top left, y down) to GL clip space.
    static Matrix4x4 ScreenOrtho(float width, float height);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // A point through an affine transform (no perspective divide).
    Vec3 MultiplyPoint3x4(Vec3 p) const;
};

}  // namespace petri
