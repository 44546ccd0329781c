#pragma once
#include <array>

#include "engine/core/Color.h"

namespace petri {

// One drawn copy of a mesh: its model matrix, colour with alpha, and the glow (rgb) with the
// fresnel strength (a) — or, for outlines, the width in pixels (x).
struct MeshInstance {
    std::array<float, 16> model;
    Color color;
    Color extra;
};

static_assert(sizeof(MeshInstance) == 24 * sizeof(float));

}  // namespace petri
