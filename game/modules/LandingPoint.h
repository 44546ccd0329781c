#pragma once
#include "engine/core/Vec3.h"

namespace petri {

class ArenaBorders;

// Where something thrown from around position comes down: a random point of the disc of the given
// radius, on the floor, each axis clamped into the arena (when there is one).
Vec3 LandingPoint(Vec3 position, float radius, const ArenaBorders* arena);

}  // namespace petri
