#pragma once
#include <memory>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Mesh.h"
#include "engine/render/Palette.h"
#include "engine/scene/Component.h"

namespace petri {

// The arena's dish: a level rounded rectangle of `size` (x by z, in world units: the object's
// rotation and scale do not apply) at its object's position, with a soft grid, a darker band along
// the edge, a raised rim around it and a soft shadow on the bench.
class FloorRenderer : public FieldComponent<FloorRenderer> {
public:
    Vec2 size{16, 28};
    float cornerRadius = 3;
    Color color = Palette::Floor;
    Color gridColor = Palette::FloorGrid;
    float gridSpacing = 2;
    Color rimColor = Palette::Rim;
    float rimWidth = 0.6f;
    float rimHeight = 0.45f;

    // The rim for the current dimensions, rebuilt when they change.
    const std::shared_ptr<const Mesh>& RimMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("size", size);
        v("cornerRadius", cornerRadius);
        v("color", color);
        v("gridColor", gridColor);
        v("gridSpacing", gridSpacing);
        v("rimColor", rimColor);
        v("rimWidth", rimWidth);
        v("rimHeight", rimHeight);
    }

private:
    struct RimKey {
        Vec2 size;
        float cornerRadius = 0, width = 0, height = 0;
        bool operator==(const RimKey&) const = default;
    };
    mutable RimKey _rimKey;
    mutable std::shared_ptr<const Mesh> _rim;
};

}  // namespace petri
