/*
 * Common ground of drawn elements: hit tests on the screen rectangle, the final colour, and
 * conversion to quads.
 */
#include "engine/ui/Graphic.h"

namespace petri {

void Graphic::OnEnable() {
    if (RectTransform* rect = rectTransform()) rect->MarkLayoutDirty();
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    RectTransform* rect = rectTransform();
    return rect && rect->ScreenRect().Contains(screenPoint);
}

Color Graphic::DrawColor(const DrawState& state) const {
    Color c = _color * _tint;
    c.a *= state.alpha;
    return c;
}

// The top edge becomes the smaller y: at screen height 1080, a rectangle with y 100 and height 50
// spans 930 to 980.
Quad2D Graphic::ScreenQuad(Rect screenRect, float screenHeight) {
    Quad2D quad;
    quad.x0 = screenRect.x;
    quad.x1 = screenRect.x + screenRect.width;
    quad.y0 = screenHeight - (screenRect.y + screenRect.height);
    quad.y1 = screenHeight - screenRect.y;
    return quad;
}

}  // namespace petri
