#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace petri {

// A picture kept on the CPU (font atlas, sprite sheet, render target readback). `version` grows on
// every change so the renderer knows when to upload it again.
struct Image2D {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
    std::uint64_t version = 0;
};

// One textured, tinted rectangle in screen pixels (origin top left, y down).
struct Quad2D {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color = Color::White();
    const Image2D* image = nullptr;  // null: a plain colour
    // A GL texture drawn instead of `image` (a render texture's colour), shown upright.
    unsigned glTexture = 0;
    // Rounded corners in pixels; the renderer shades them so interface panels look like panels.
    float cornerRadius = 0;
    // Radial fill in 0..1 (clockwise from the top); 1 draws the whole quad.
    float radialFill = 1;
    // Scissor rectangle in pixels; an empty one (x1 <= x0) means none.
    float clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// The interface's drawing for one frame, in order: later quads cover earlier ones.
struct DrawList2D {
    std::vector<Quad2D> quads;
    void Clear() { quads.clear(); }
};

}  // namespace petri
