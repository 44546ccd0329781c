#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteSheet.h"

namespace petri {
namespace {

// One copy of a repeated picture along one axis: the pixels it covers and, for the whole quad, the
// picture coordinates (0..1 across this copy) at the quad's two edges.
struct Tile {
    float from, to;
    float atStart, atEnd;
};

// The copies between the quad's edges q0 < q1, over which the picture coordinate runs from tStart
// to tEnd.
std::vector<Tile> Tiles(float q0, float q1, float tStart, float tEnd) {
    std::vector<Tile> tiles;
    const float low = std::min(tStart, tEnd), high = std::max(tStart, tEnd);
    for (float n = std::floor(low); n == std::floor(low) || n < high; ++n) {
        float from = q0, to = q1;
        if (tEnd != tStart) {
            const float a = q0 + (n - tStart) / (tEnd - tStart) * (q1 - q0);
            const float b = q0 + (n + 1 - tStart) / (tEnd - tStart) * (q1 - q0);
            from = std::max(q0, std::min(a, b));
            to = std::min(q1, std::max(a, b));
        }
        tiles.push_back({from, to, tStart - n, tEnd - n});
    }
    return tiles;
}

// Scissor edges on whole pixels: seams between copies are rounded so that neighbours meet, and the
// quad's own edges lie a pixel outside so the clip never trims them.
float ClipEdge(float edge, float quadEdge, bool low) {
    if (edge != quadEdge) return std::round(edge);
    return low ? std::floor(edge) - 1 : std::ceil(edge) + 1;
}

float Fraction(float value) { return value - std::floor(value); }

}  // namespace

const Sprite* Image::sprite() const {
    if (_resolvedName != _sprite) {
        _resolvedName = _sprite;
        _resolved = _sprite.empty() ? nullptr : SpriteSheet::Default().Find(_sprite);
        if (!_resolved && !_sprite.empty())
            Log::Warning("The image \"{}\" shows the sprite \"{}\", which does not exist.", gameObject().Name(), _sprite);
    }
    return _resolved;
}

void Image::SetSprite(const Sprite* sprite) {
    _sprite = sprite ? sprite->Name() : std::string();
    _resolvedName = _sprite;
    _resolved = sprite;
}

void Image::Populate(DrawList2D& out, const DrawState& state) const {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const Color color = DrawColor(state);
    const bool filled = _type == Type::Filled;
    if (color.a <= 0 || (filled && _fillAmount <= 0)) return;
    const Rect area = rect->ScreenRect();
    if (area.width <= 0 || area.height <= 0) return;

    Quad2D quad = ScreenQuad(area, state.screenHeight);
    quad.color = color;
    quad.cornerRadius = _cornerRadius * std::abs(rect->LossyScale().x);
    const Sprite* picture = sprite();
    if (!picture) {
        PushFilled(out, quad);
        return;
    }
    quad.image = &picture->Texture();
    quad.u0 = picture->U0();
    quad.v0 = picture->V0();
    quad.u1 = picture->U1();
    quad.v1 = picture->V1();
    if (_textureOffset == Vec2{} && _textureScale == Vec2{1, 1})
        PushFilled(out, quad);
    else
        PushRepeated(out, quad, *picture);
}

// Every copy is the whole quad with shifted coordinates, clipped to its own part, so rounded
// corners and the radial fill keep the shape of the whole image.
void Image::PushRepeated(DrawList2D& out, const Quad2D& quad, const Sprite& picture) const {
    const float scaleX = Mathf::Clamp(_textureScale.x, -kMaxRepeats, kMaxRepeats);
    const float scaleY = Mathf::Clamp(_textureScale.y, -kMaxRepeats, kMaxRepeats);
    const float offsetX = Fraction(_textureOffset.x), offsetY = Fraction(_textureOffset.y);
    // Picture rows run downward, the offset's y upward: the top edge shows the copy's far end.
    for (const Tile& column : Tiles(quad.x0, quad.x1, offsetX, offsetX + scaleX)) {
        for (const Tile& row : Tiles(quad.y0, quad.y1, offsetY + scaleY, offsetY)) {
            Quad2D copy = quad;
            copy.u0 = Mathf::LerpUnclamped(picture.U0(), picture.U1(), column.atStart);
            copy.u1 = Mathf::LerpUnclamped(picture.U0(), picture.U1(), column.atEnd);
            copy.v0 = Mathf::LerpUnclamped(picture.V1(), picture.V0(), row.atStart);
            copy.v1 = Mathf::LerpUnclamped(picture.V1(), picture.V0(), row.atEnd);
            copy.clipX0 = ClipEdge(column.from, quad.x0, true);
            copy.clipX1 = ClipEdge(column.to, quad.x1, false);
            copy.clipY0 = ClipEdge(row.from, quad.y0, true);
            copy.clipY1 = ClipEdge(row.to, quad.y1, false);
            if (copy.clipX1 > copy.clipX0 && copy.clipY1 > copy.clipY0) PushFilled(out, copy);
        }
    }
}

void Image::PushFilled(DrawList2D& out, Quad2D quad) const {
    if (_type == Type::Filled && _fillMethod == FillMethod::Horizontal) {
        quad.x1 = quad.x0 + (quad.x1 - quad.x0) * _fillAmount;
        quad.u1 = quad.u0 + (quad.u1 - quad.u0) * _fillAmount;
    } else if (_type == Type::Filled) {
        quad.radialFill = _fillAmount;
    }
    out.quads.push_back(quad);
}

}  // namespace petri
