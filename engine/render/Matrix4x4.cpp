/*
 * Builds the matrices that carry points from object to world, camera and clip space, and
 * multiplies them. Points are column vectors, so in a product the right-hand matrix applies first:
 * Perspective * View * TRS takes an object's point to clip space.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>

namespace petri {

Matrix4x4 Matrix4x4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // Each scaled and rotated axis is a column of the result, which saves multiplying three
    // matrices.
    const Vec3 x = rotation * Vec3{scale.x, 0, 0};
    const Vec3 y = rotation * Vec3{0, scale.y, 0};
    const Vec3 z = rotation * Vec3{0, 0, scale.z};
    Matrix4x4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::View(Vec3 position, Quat rotation) {
    // The inverse of a rotation and translation: the transposed rotation, then the moved origin.
    const Vec3 right = rotation * Vec3::Right();
    const Vec3 up = rotation * Vec3::Up();
    const Vec3 forward = rotation * Vec3::Forward();
    Matrix4x4 r;
    r.m = {right.x, up.x, forward.x, 0, right.y, up.y, forward.y, 0, right.z, up.z, forward.z, 0,
           -Vec3::Dot(right, position), -Vec3::Dot(up, position), -Vec3::Dot(forward, position), 1};
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(verticalFovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = farPlane - nearPlane;
    Matrix4x4 r;
    // The lone 1 copies camera z into w for the perspective divide. With near 1 and far 3 the
    // depth terms are 2 and -3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1. The planes must
    // differ and aspect must not be 0.
    r.m = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (farPlane + nearPlane) / depth, 1,
           0, 0, -2.0f * farPlane * nearPlane / depth, 0};
    return r;
}

Matrix4x4 Matrix4x4::ScreenOrtho(float width, float height) {
    Matrix4x4 r;
    // Pixel x from 0 to width becomes -1 to 1, while y from 0 to height becomes 1 to -1, which
    // flips the axis.
    r.m = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    return r;
}

Vec3 Matrix4x4::MultiplyPoint3x4(Vec3 p) const {
    const auto row = [&](int r) { return (*this)(r, 0) * p.x + (*this)(r, 1) * p.y + (*this)(r, 2) * p.z + (*this)(r, 3); };
    return {row(0), row(1), row(2)};
}

}  // namespace petri
