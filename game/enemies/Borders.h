#pragma once
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace petri {

// The arena rectangle in the x-z plane. In every Vec2, x is world x and y is world z. Up is the +z
// edge, Right the +x edge. Center is the sum of the two corners, not their midpoint: it is the true
// centre only for an arena centred on the origin, and everything steering "to the centre" uses it.
struct Borders {
    float Up = 0;
    float Down = 0;
    float Left = 0;
    float Right = 0;
    Vec2 UpperLeft;
    Vec2 UpperRight;
    Vec2 LowerRight;
    Vec2 LowerLeft;
    Vec2 Center;

    Borders() = default;
    Borders(Vec3 upperLeft, Vec3 lowerRight);

    Vec3 LookAtCenter() const { return {Center.x, 0, Center.y}; }
    // The edges count as inside; heights are never tested.
    bool IsInBorders(Vec3 position) const { return IsInBorders(position, 0); }
    // Against the rectangle grown by offset on every side (a negative offset shrinks it).
    bool IsInBorders(Vec3 position, float offset) const;
    // x and z clamped into the rectangle, y kept.
    Vec3 GetPositionWithinBorders(Vec3 position) const;
    // The direction a body leaves the wall in after hitting it at contact: toward Center within
    // offset of a corner, else inDirection mirrored about the normal in the x-z plane. y is 0.
    Vec3 GetReflection(Vec3 contact, Vec3 inDirection, Vec3 normal, float offset) const;
};

}  // namespace petri
