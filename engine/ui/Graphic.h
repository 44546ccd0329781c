#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace petri {

// Something the interface draws in its rectangle: an image, a text. It is also what pointers hit.
class Graphic : public Component {
public:
    struct DrawState {
        float alpha = 1;  // the canvas groups above it
        float screenHeight = 0;
    };

    const Color& color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // A second colour on top of `color`, owned by the controls: a button's pressed and disabled
    // looks, a toggle's shown or hidden mark.
    const Color& Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    // A graphic coming into view (made, copied in, shown again) has its rectangle placed by the
    // next layout.
    void OnEnable() override;
    // Whether the screen point lies on it.
    bool Raycast(Vec2 screenPoint) const;
    virtual void Populate(DrawList2D& out, const DrawState& state) const = 0;

    template <class V>
    void Fields(V& v) {
        v("color", _color);
        v("raycastTarget", _raycastTarget);
    }

protected:
    Color DrawColor(const DrawState& state) const;
    // A screen rectangle (y up) as a quad (y down).
    static Quad2D ScreenQuad(Rect screenRect, float screenHeight);

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace petri
