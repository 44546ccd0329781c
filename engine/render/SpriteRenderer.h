#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderable.h"
#include "engine/render/VisualSeed.h"

namespace petri {

// The outline of a sprite, shaded in the fragment shader: no picture files needed.
enum class SpriteShape { Square, Circle, Blob, Ring };

template <>
struct EnumTable<SpriteShape> {
    static constexpr std::pair<SpriteShape, std::string_view> entries[] = {
        {SpriteShape::Square, "Square"}, {SpriteShape::Circle, "Circle"}, {SpriteShape::Blob, "Blob"}, {SpriteShape::Ring, "Ring"}};
};

// A flat tinted shape of `size` units in its object's x-y plane (turn the object 90 degrees about
// x to lay it on the floor), or facing the camera when `billboard`. Drawn see-through, after the
// solid meshes; `color` times the material colour gives the tint and the alpha.
class SpriteRenderer : public FieldComponent<SpriteRenderer, Renderable> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Color color, SpriteShape shape = SpriteShape::Circle) : color(color), shape(shape) {}

    Color color = Color::White();
    SpriteShape shape = SpriteShape::Square;
    Vec2 size = Vec2::One();
    bool billboard = false;

    // Tells one blob's wobble from the next.
    std::uint32_t ShapeSeed() const { return _seed.value; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("shape", shape);
        v("size", size);
        v("billboard", billboard);
        v("material", _materialName);
    }

private:
    VisualSeed _seed;
};

}  // namespace petri
