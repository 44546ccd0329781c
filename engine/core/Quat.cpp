#include "engine/core/Quat.h"

#include <cmath>
#include <numbers>

namespace petri {
namespace {

constexpr double kRad2Deg = 180.0 / std::numbers::pi;

Quat Weighted(Quat a, float wa, Quat b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Linear blend along the shorter arc, renormalised.
Quat NlerpUnclamped(Quat a, Quat b, float t) {
    const float sign = Quat::Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Weighted(a, 1.0f - t, b, sign * t).Normalized();
}

// Degrees in [0, 360): folds -0 and a value rounded up to 360 into 0.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRad2Deg, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const auto wrapped = static_cast<float>(degrees);
    return wrapped > 0.0f && wrapped < 360.0f ? wrapped : 0.0f;
}

// The rotation whose columns are the images of Right, Up and Forward (an orthonormal basis).
Quat FromBasis(Vec3 r, Vec3 u, Vec3 f) {
    const float trace = r.x + u.y + f.z;
    Quat q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

}  // namespace

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-5f ? Quat{x / length, y / length, z / length, w / length} : Identity();
}

Vec3 Quat::eulerAngles() const {
    // Entries of the rotation matrix yaw * pitch * roll, in double so the poles stay accurate; the
    // normalisation too, as a float one would round away what the double code keeps.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (length <= 1e-5) return Vec3::Zero();
    const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy), m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz), m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy), m21 = 2.0 * (qy * qz + qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    const double cosPitch = std::hypot(m10, m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch < 1e-5) {
        // Yaw and roll turn about the same axis here; all of it goes to the yaw.
        yaw = std::atan2(m12 < 0.0 ? m01 : -m01, m00);
    } else {
        yaw = std::atan2(m02, m22);
        // Roll from the matrix with the yaw taken out, which stays well conditioned near the poles.
        const double cy = std::cos(yaw), sy = std::sin(yaw);
        roll = std::atan2(sy * m21 - cy * m01, cy * m00 - sy * m20);
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

void Quat::ToAngleAxis(float& angleDegrees, Vec3& axis) const {
    const Quat q = Normalized();
    const Vec3 v{q.x, q.y, q.z};
    const float s = v.Magnitude();
    angleDegrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 1e-7f ? v / s : Vec3::Right();
}

float Quat::Angle(Quat a, Quat b) {
    const Quat d = a.Inverse() * b;
    const float s = Vec3{d.x, d.y, d.z}.Magnitude();
    return 2.0f * std::atan2(s, Mathf::Abs(d.w)) * Mathf::Rad2Deg;
}

Quat Quat::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vec3::Up()) * AngleAxis(xDegrees, Vec3::Right()) * AngleAxis(zDegrees, Vec3::Forward());
}

Quat Quat::AngleAxis(float angleDegrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    if (n == Vec3::Zero()) return Identity();
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero()) return Identity();
    const Vec3 r = Vec3::Cross(up.Normalized(), f).Normalized();
    if (r == Vec3::Zero()) return FromToRotation(Vec3::Forward(), f);
    return FromBasis(r, Vec3::Cross(f, r), f);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (a == Vec3::Zero() || b == Vec3::Zero()) return Identity();
    const Vec3 axis = Vec3::Cross(a, b).Normalized();
    if (axis != Vec3::Zero()) return AngleAxis(Vec3::Angle(a, b), axis);
    return Vec3::Dot(a, b) > 0.0f ? Identity() : AngleAxis(180.0f, Vec3::AnyPerpendicular(a));
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
    const float dot = Dot(a, b);
    const float cosine = Mathf::Abs(dot);
    // Nearly equal rotations: sin(theta) is too small to divide by, and the blend is linear anyway.
    if (cosine > 0.9995f) return NlerpUnclamped(a, b, t);
    const float theta = std::acos(cosine);
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Weighted(a, wa, b, dot < 0.0f ? -wb : wb).Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quat Quat::Nlerp(Quat a, Quat b, float t) { return NlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    const float step = Mathf::Clamp(maxDegreesDelta, 0.0f, angle);
    if (step >= angle) return to;
    return SlerpUnclamped(from, to, step / angle);
}

}  // namespace petri
