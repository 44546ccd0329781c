/*
 * Does the geometry of the arena rectangle. The constructor does not sort its corners: upperLeft
 * needs the smaller x and the larger z, or the clamps and the inside test work on reversed ranges.
 */
#include "game/enemies/Borders.h"

#include <array>

#include "engine/core/Mathf.h"

namespace petri {

Borders::Borders(Vec3 upperLeft, Vec3 lowerRight)
    : Up(upperLeft.z),
      Down(lowerRight.z),
      Left(upperLeft.x),
      Right(lowerRight.x),
      UpperLeft{upperLeft.x, upperLeft.z},
      UpperRight{lowerRight.x, upperLeft.z},
      LowerRight{lowerRight.x, lowerRight.z},
      LowerLeft{upperLeft.x, lowerRight.z},
      Center{upperLeft.x + lowerRight.x, upperLeft.z + lowerRight.z} {}

bool Borders::IsInBorders(Vec3 position, float offset) const {
    return !(position.z > Up + offset || position.z < Down - offset || position.x > Right + offset ||
             position.x < Left - offset);
}

Vec3 Borders::GetPositionWithinBorders(Vec3 position) const {
    return {Mathf::Clamp(position.x, Left, Right), position.y, Mathf::Clamp(position.z, Down, Up)};
}

Vec3 Borders::GetReflection(Vec3 contact, Vec3 inDirection, Vec3 normal, float offset) const {
    const Vec2 clamped{Mathf::Clamp(contact.x, Left, Right), Mathf::Clamp(contact.z, Down, Up)};
    // Near a corner, mirroring about one wall could send the body into the other. An offset of 0
    // turns this case off, as no distance is below it.
    for (Vec2 corner : std::array{UpperLeft, UpperRight, LowerLeft, LowerRight}) {
        if (Vec2::Distance(clamped, corner) < offset) {
            const Vec2 toCenter = (Center - clamped).Normalized();
            return {toCenter.x, 0, toCenter.y};
        }
    }
    const Vec2 d{inDirection.x, inDirection.z};
    const Vec2 n{normal.x, normal.z};
    // This mirrors correctly only for a normal of unit length in the x-z plane. With d (1, -1) and
    // n (0, 1) the dot product is -1, which gives (1, 1).
    const Vec2 r = d - 2 * Vec2::Dot(d, n) * n;
    return {r.x, 0, r.y};
}

}  // namespace petri
