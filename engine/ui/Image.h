#pragma once
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace petri {

// A sprite of the sprite sheet (by name) or a plain colour filling its rectangle, with rounded
// corners for panels. A filled image shows only part of itself: from the left (Horizontal) or
// clockwise from the top (Radial360). The sprite may repeat across the rectangle and scroll:
// texture scale copies side by side, texture offset shifting them (x right, y up), as a
// material's tiling would.
class Image : public FieldComponent<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Radial360 };

    // Null for a plain colour, or when the sheet has no sprite of that name.
    const Sprite* sprite() const;
    void SetSprite(const Sprite* sprite);
    void SetSprite(std::string name) { _sprite = std::move(name); }
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }
    Vec2 TextureScale() const { return _textureScale; }
    // Drawn with at most kMaxRepeats copies either way, so a stray value cannot flood the draw list.
    void SetTextureScale(Vec2 scale) { _textureScale = scale; }

    static constexpr float kMaxRepeats = 32;

    void Populate(DrawList2D& out, const DrawState& state) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", _sprite);
        v("type", _type);
        v("fillMethod", _fillMethod);
        v("fillAmount", _fillAmount);
        v("cornerRadius", _cornerRadius);
        v("textureOffset", _textureOffset);
        v("textureScale", _textureScale);
    }

private:
    void PushRepeated(DrawList2D& out, const Quad2D& quad, const Sprite& picture) const;
    void PushFilled(DrawList2D& out, Quad2D quad) const;

    std::string _sprite;
    mutable std::string _resolvedName;
    mutable const Sprite* _resolved = nullptr;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    float _cornerRadius = 0;
    Vec2 _textureOffset;
    Vec2 _textureScale{1, 1};
};

template <>
struct EnumTable<Image::Type> {
    static constexpr std::pair<Image::Type, std::string_view> entries[] = {{Image::Type::Simple, "Simple"},
                                                                            {Image::Type::Filled, "Filled"}};
};

template <>
struct EnumTable<Image::FillMethod> {
    static constexpr std::pair<Image::FillMethod, std::string_view> entries[] = {
        {Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Radial360, "Radial360"}};
};

}  // namespace petri
