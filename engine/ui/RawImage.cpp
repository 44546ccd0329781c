/*
 * Adds one quad with the texture and the draw colour over the screen rectangle; nothing is added
 * without a RectTransform, at zero alpha or for an empty area.
 */
#include "engine/ui/RawImage.h"

namespace petri {

void RawImage::Populate(DrawList2D& out, const DrawState& state) const {
    RectTransform* rect = rectTransform();
    const Color color = DrawColor(state);
    if (!rect || color.a <= 0) return;
    const Rect area = rect->ScreenRect();
    if (area.width <= 0 || area.height <= 0) return;
    Quad2D quad = ScreenQuad(area, state.screenHeight);
    quad.color = color;
    quad.image = _texture;
    out.quads.push_back(quad);
}

}  // namespace petri
