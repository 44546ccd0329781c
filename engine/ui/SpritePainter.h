#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList2D.h"

namespace petri {

// Paints anti-aliased vector shapes into one square cell of a picture. A shape is a signed distance
// in cell units (the cell spans 0..1 on both axes, y up): negative inside, positive outside.
class SpritePainter {
public:
    using Shape = std::function<float(Vec2)>;

    SpritePainter(Image2D& target, int cellX, int cellY, int cellSize)
        : _target(target), _cellX(cellX), _cellY(cellY), _cellSize(cellSize) {}

    void Fill(const Shape& shape, Color color);
    // The shape with a darker rim around it, so icons read on any background.
    void FillOutlined(const Shape& shape, Color fill, Color outline, float width = 0.035f);

    static Shape Circle(Vec2 center, float radius);
    static Shape Box(Vec2 center, Vec2 halfSize, float cornerRadius = 0);
    // A stroke with round ends.
    static Shape Segment(Vec2 a, Vec2 b, float halfWidth);
    static Shape Polygon(std::vector<Vec2> points);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape from, Shape cut);
    static Shape Intersect(Shape a, Shape b);
    // Grown outward by `amount` (shrunk when negative).
    static Shape Grow(Shape shape, float amount);

private:
    Image2D& _target;
    int _cellX, _cellY, _cellSize;
};

}  // namespace petri
