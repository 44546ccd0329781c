/*
 * Turns signed distance functions into anti-aliased pixels inside one square cell of an image. The
 * shape builders return closures that hold copies of their inputs, and the combining ones wrap
 * other closures, so a compound shape is evaluated as a tree at each pixel. Painting blends over
 * what the cell already holds, so calls run from back to front.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace petri {

void SpritePainter::Fill(const Shape& shape, Color color) {
    const float pixel = 1.0f / static_cast<float>(_cellSize);
    for (int row = 0; row < _cellSize; ++row)
        for (int column = 0; column < _cellSize; ++column) {
            // Samples the pixel's centre and flips rows, since the image runs downward while
            // shapes have y up.
            const Vec2 p{(static_cast<float>(column) + 0.5f) * pixel, 1.0f - (static_cast<float>(row) + 0.5f) * pixel};
            // Dividing by the pixel size gives the distance in pixels: on the edge coverage is
            // 0.5, and half a pixel inside it reaches 1.
            const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const std::size_t at = (static_cast<std::size_t>(_cellY + row) * static_cast<std::size_t>(_target.width) +
                                    static_cast<std::size_t>(_cellX + column)) * 4;
            std::uint8_t* out = &_target.rgba[at];
            // Straight alpha, source over destination.
            const float sourceAlpha = color.a * coverage;
            const float destinationAlpha = out[3] / 255.0f;
            const float alpha = sourceAlpha + destinationAlpha * (1 - sourceAlpha);
            const float channels[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c) {
                // Dividing by the combined alpha keeps the colour unpremultiplied: white at half
                // coverage over an empty pixel stays white with alpha 0.5.
                const float mixed = (channels[c] * sourceAlpha + out[c] / 255.0f * destinationAlpha * (1 - sourceAlpha)) / alpha;
                out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
            }
            out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    ++_target.version;
}

void SpritePainter::FillOutlined(const Shape& shape, Color fill, Color outline, float width) {
    // The grown shape goes first; the fill then hides all but the rim outside the original edge.
    Fill(Grow(shape, width), outline);
    Fill(shape, fill);
}

SpritePainter::Shape SpritePainter::Circle(Vec2 center, float radius) {
    return [=](Vec2 p) { return Vec2::Distance(p, center) - radius; };
}

SpritePainter::Shape SpritePainter::Box(Vec2 center, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // The box is shrunk by the corner radius, which the return line adds back as rounding.
        const Vec2 q{std::abs(p.x - center.x) - halfSize.x + cornerRadius, std::abs(p.y - center.y) - halfSize.y + cornerRadius};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

SpritePainter::Shape SpritePainter::Segment(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        // Clamping to 0..1 gives round ends; the tiny floor avoids dividing by zero when both ends
        // coincide.
        const float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-9f), 0.0f, 1.0f);
        return Vec2::Distance(p, a + ab * t) - halfWidth;
    };
}

SpritePainter::Shape SpritePainter::Polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 p) {
        float nearest = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[j], b = points[i];
            const Vec2 ab = b - a;
            const float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-9f), 0.0f, 1.0f);
            nearest = std::min(nearest, Vec2::Distance(p, a + ab * t));
            // Each edge crossed to the right of the point flips the state, so winding direction is
            // irrelevant.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

SpritePainter::Shape SpritePainter::Union(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

SpritePainter::Shape SpritePainter::Subtract(Shape from, Shape cut) {
    return [=](Vec2 p) { return std::max(from(p), -cut(p)); };
}

SpritePainter::Shape SpritePainter::Intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

SpritePainter::Shape SpritePainter::Grow(Shape shape, float amount) {
    return [=](Vec2 p) { return shape(p) - amount; };
}

}  // namespace petri

