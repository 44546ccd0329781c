#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec3.h"

namespace petri {

// The outlines the quad shader knows.
enum class QuadShape { Square = 0, Circle = 1, Soft = 2, Blob = 3, Ring = 4 };

// One quad in the world: its centre, its two edges, colour, shape and the wobble seed of blobs.
struct QuadInstance {
    Vec3 centre;
    float shape;
    Vec3 axisX;  // the whole width, along the quad's x
    float seed;
    Vec3 axisY;  // the whole height
    float unused = 0;
    Color color;
};

static_assert(sizeof(QuadInstance) == 16 * sizeof(float));

}  // namespace petri
