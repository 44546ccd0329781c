#pragma once
#include <cmath>

#include "engine/core/Mathf.h"

namespace petri {

// A 3D vector in the left-handed world: x right, y up, z forward; the arena is the x-z plane.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vec3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vec3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Shorter than 1e-5 gives zero rather than a noisy direction.
    Vec3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula; in this left-handed world Cross(Right, Up) == Forward.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 Min(Vec3 a, Vec3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vec3 Max(Vec3 a, Vec3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static float Distance(Vec3 a, Vec3 b) { return (b - a).Magnitude(); }
    static bool Approximately(Vec3 a, Vec3 b, float tolerance = 1e-5f) {
        return (b - a).SqrMagnitude() <= tolerance * tolerance;
    }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
        const Vec3 delta = target - current;
        const float distance = delta.Magnitude();
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    static Vec3 ClampMagnitude(Vec3 v, float maxLength) {
        return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
    }

    // Degrees in [0, 180]; 0 when either vector is zero.
    static float Angle(Vec3 from, Vec3 to) { return Radians(from, to) * Mathf::Rad2Deg; }
    // Angle with the sign of the turn about axis: positive when Cross(from, to) points along it.
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }

    static Vec3 Project(Vec3 v, Vec3 onNormal) {
        const float sqr = onNormal.SqrMagnitude();
        return sqr > 1e-15f ? onNormal * (Dot(v, onNormal) / sqr) : Zero();
    }
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
    static constexpr Vec3 Reflect(Vec3 inDirection, Vec3 normal) {
        return inDirection - normal * (2.0f * Dot(normal, inDirection));
    }

    // A unit vector at right angles to v, as close to Up as possible, so a half turn of a
    // horizontal direction stays in the arena plane.
    static Vec3 AnyPerpendicular(Vec3 v) {
        const Vec3 n = v.Normalized();
        const Vec3 nearUp = (Up() - n * Dot(n, Up())).Normalized();
        return nearUp != Zero() ? nearUp : (Forward() - n * Dot(n, Forward())).Normalized();
    }

    // Turns current's direction toward target's by at most maxRadiansDelta (never past it) while
    // its length moves toward target's by at most maxMagnitudeDelta. Opposite directions turn
    // through the side AnyPerpendicular chooses; a zero vector moves in a straight line.
    static Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
        const float currentLength = current.Magnitude();
        const float targetLength = target.Magnitude();
        if (currentLength <= 1e-5f || targetLength <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
        const Vec3 from = current / currentLength;
        const Vec3 to = target / targetLength;
        const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
        const float angle = Radians(from, to);
        const float step = Mathf::Clamp(maxRadiansDelta, 0.0f, angle);
        if (step >= angle) return length == targetLength ? target : to * length;
        Vec3 side = (to - from * Dot(from, to)).Normalized();
        if (side == Zero()) side = Cross(AnyPerpendicular(from), from);
        return (from * std::cos(step) + side * std::sin(step)) * length;
    }

private:
    // atan2 keeps small and near-opposite angles accurate, where acos of the dot product does not.
    static float Radians(Vec3 from, Vec3 to) { return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)); }
};

}  // namespace petri
