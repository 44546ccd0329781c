#pragma once
#include <cmath>

#include "engine/core/Mathf.h"

namespace petri {

// A 2D vector: screen and interface positions, the joystick, the arena seen from above.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 One() { return {1.0f, 1.0f}; }
    static constexpr Vec2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 Right() { return {1.0f, 0.0f}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Shorter than 1e-5 gives zero rather than a noisy direction.
    Vec2 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z of the 3D cross product: positive when b lies counter-clockwise of a.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (b - a).Magnitude(); }
    static bool Approximately(Vec2 a, Vec2 b, float tolerance = 1e-5f) {
        return (b - a).SqrMagnitude() <= tolerance * tolerance;
    }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistanceDelta) {
        const Vec2 delta = target - current;
        const float distance = delta.Magnitude();
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    // Degrees, counter-clockwise positive, in [-180, 180].
    static float SignedAngle(Vec2 from, Vec2 to) {
        return std::atan2(Cross(from, to), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Degrees in [0, 180]; 0 when either vector is zero.
    static float Angle(Vec2 from, Vec2 to) { return Mathf::Abs(SignedAngle(from, to)); }
    // Turned 90 degrees counter-clockwise.
    static constexpr Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
};

}  // namespace petri
