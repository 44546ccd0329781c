#pragma once
#include "engine/core/Vec3.h"

namespace petri {

// A half line: screen picking and ray queries.
struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace petri
