#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace petri {

// The transform of an interface element: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of itself), the pivot's offset from the anchors and
// the size beyond the anchors' span. Interface space is screen pixels from the lower left; the
// canvas scales its tree to the screen.
//
// The anchored position is kept when the parent changes size. Moves made through the plain
// transform API (a tween of the position, SetParent keeping the world pose) are taken over as a new
// anchored position.
class RectTransform : public FieldComponent<RectTransform, Transform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;
    std::unique_ptr<Transform> CloneTransform() const override { return std::make_unique<RectTransform>(*this); }

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { PlaceAt(position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // The rectangle in its own space, the pivot at the origin.
    Rect GetRect() const;
    Vec2 Size() const;
    // Sets the size the anchors' span leaves to the size delta.
    void SetSize(Vec2 size);
    RectTransform* ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

    // Where it covers the screen, in pixels from the lower left. Its own rotation is not drawn, so
    // it is left out here too; rotations above it still move it.
    Rect ScreenRect();
    // A screen point in its own space (the pivot at the origin).
    Vec2 ScreenToLocalPoint(Vec2 screenPoint);
    // Places it and everything below it again for the current parent sizes.
    void ApplyLayout();

    template <class V>
    void Fields(V& v) {
        v("anchorMin", _anchorMin);
        v("anchorMax", _anchorMax);
        v("pivot", _pivot);
        v("anchoredPosition", _anchoredPosition);
        v("sizeDelta", _sizeDelta);
    }

private:
    // The point of the parent's rectangle the anchored position is measured from.
    Vec2 AnchorReference() const;
    void PlaceAt(Vec2 anchoredPosition);
    void PlaceAncestors();
    void PlaceChildren();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    // What the last placement wrote, to tell moves made from outside.
    Vec2 _placedAt;
    Vec2 _placedReference;
    const Transform* _placedParent = nullptr;
};

}  // namespace petri
