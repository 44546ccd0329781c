#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteSheet.h"

namespace petri {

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
    if (const Sprite* picture = sprite()) {
        quad.image = &picture->Texture();
        quad.u0 = picture->U0();
        quad.v0 = picture->V0();
        quad.u1 = picture->U1();
        quad.v1 = picture->V1();
    }
    if (filled && _fillMethod == FillMethod::Horizontal) {
        quad.x1 = quad.x0 + (quad.x1 - quad.x0) * _fillAmount;
        quad.u1 = quad.u0 + (quad.u1 - quad.u0) * _fillAmount;
    } else if (filled) {
        quad.radialFill = _fillAmount;
    }
    out.quads.push_back(quad);
}

}  // namespace petri
