#pragma once
#include "engine/core/Vec3.h"

namespace petri {

// A rotation as a unit quaternion. A positive angle turns clockwise seen from the tip of its axis,
// so a positive yaw turns Forward to Right. q and -q are the same rotation; angles and
// interpolation take the shortest way.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quat Identity() { return {}; }

    // (a * b) rotates by b first, then by a.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 t = Vec3::Cross(axis, v) * 2.0f;
        return v + t * w + Vec3::Cross(axis, t);
    }
    constexpr bool operator==(const Quat&) const = default;

    constexpr Quat Inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        return n > 0.0f ? Quat{-x / n, -y / n, -z / n, w / n} : Identity();
    }
    // A quaternion too short to carry a direction normalises to the identity.
    Quat Normalized() const;
    // Degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation. At the poles
    // (x = 90 or 270) the roll is folded into the yaw and z is 0.
    Vec3 eulerAngles() const;
    // Degrees in [0, 360] and a unit axis; the identity gives 0 about Right.
    void ToAngleAxis(float& angleDegrees, Vec3& axis) const;

    static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The smallest turn in degrees, in [0, 180], that takes a to b.
    static float Angle(Quat a, Quat b);

    // Degrees; z is applied first, then x, then y: Euler(x, y, z) == yaw * pitch * roll.
    static Quat Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // A zero axis gives the identity.
    static Quat AngleAxis(float angleDegrees, Vec3 axis);
    // The rotation whose Forward is forward and whose Up is as close to up as allowed. A zero
    // forward gives the identity; a forward along up gives the shortest turn from Forward.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    // The shortest turn taking from's direction to to's.
    static Quat FromToRotation(Vec3 from, Vec3 to);

    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    static Quat Slerp(Quat a, Quat b, float t);
    // Normalised linear interpolation, t clamped to [0, 1].
    static Quat Nlerp(Quat a, Quat b, float t);
    static Quat Lerp(Quat a, Quat b, float t) { return Nlerp(a, b, t); }
    // Turns from toward to by at most maxDegreesDelta, never past it; a negative delta stays put.
    static Quat RotateTowards(Quat from, Quat to, float maxDegreesDelta);
};

}  // namespace petri
