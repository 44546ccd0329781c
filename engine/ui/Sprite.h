#pragma once
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

namespace petri {

// A named picture inside a texture; interface images and inline text icons draw it.
class Sprite {
public:
    // `pixels` is the picture's area in the texture: origin at the top left, rows downward.
    Sprite(std::string name, const Image2D& texture, Rect pixels) : _name(std::move(name)), _texture(&texture), _pixels(pixels) {}

    const std::string& Name() const { return _name; }
    const Image2D& Texture() const { return *_texture; }
    Vec2 PixelSize() const { return _pixels.Size(); }
    float U0() const { return _pixels.x / static_cast<float>(_texture->width); }
    float V0() const { return _pixels.y / static_cast<float>(_texture->height); }
    float U1() const { return (_pixels.x + _pixels.width) / static_cast<float>(_texture->width); }
    float V1() const { return (_pixels.y + _pixels.height) / static_cast<float>(_texture->height); }

private:
    std::string _name;
    const Image2D* _texture;
    Rect _pixels;
};

}  // namespace petri
