/*
 * Picks a random floor point around a position by scaling an offset from the circle helper and
 * then clamping it.
 */
#include "game/modules/LandingPoint.h"

#include "engine/core/Mathf.h"
#include "game/enemies/ArenaBorders.h"
#include "game/toolkit/utils/GameExtensions.h"

namespace petri {

Vec3 LandingPoint(Vec3 position, float radius, const ArenaBorders* arena) {
    const Vec3 offset = GameExtensions::InsidePlanedCircle();
    float x = position.x + offset.x * radius;
    float z = position.z + offset.z * radius;
    if (arena) {
        const Borders borders = arena->Borders();
        // Clamped after the offset is added: 9 + 0.5 * 4 = 11 becomes 10 when the right border is
        // 10.
        x = Mathf::Clamp(x, borders.Left, borders.Right);
        z = Mathf::Clamp(z, borders.Down, borders.Up);
    }
    return {x, 0.0f, z};
}

}  // namespace petri
