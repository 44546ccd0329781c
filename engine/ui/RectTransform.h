#pragma once
#include <cstddef>
#include <cstdint>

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
//
// A change of anchors, pivot or size places the rectangle at once and leaves what lies below it to
// the next layout: it marks its subtree dirty, and the interface's layout places only dirty
// subtrees. Its own screen queries place the chain above it first, so they are right at any time.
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
    RectTransform* ParentRect() const;

    // Where it covers the screen, in pixels from the lower left. Its own rotation is not drawn, so
    // it is left out here too; rotations above it still move it.
    Rect ScreenRect();
    // A screen point in its own space (the pivot at the origin).
    Vec2 ScreenToLocalPoint(Vec2 screenPoint);
    // Moves its pivot to a screen point and leaves the layout alone: for an element that follows a
    // world point, whose move changes nothing else's place.
    void SetScreenPosition(Vec2 screenPoint);
    // Places it and everything below it again for the current parent sizes.
    void ApplyLayout();
    // Its subtree is placed again by the next layout; the chain above it learns there is work below.
    void MarkLayoutDirty();
    // Places the dirty subtrees of its tree; returns how many rectangles it placed.
    std::size_t PlaceDirty() { return PlaceDirty(false); }
    // Counts every marking, so a layout can tell whether anything was marked since it last ran.
    static std::uint64_t MarkCount() { return _markCount; }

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
    // Whether it or a rectangle above it waits for placing or has a new parent.
    bool NeedsPlacing() const;
    void PlaceChildren();
    std::size_t PlaceDirty(bool forced);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    // What the last placement wrote, to tell moves made from outside.
    Vec2 _placedAt;
    Vec2 _placedReference;
    const Transform* _placedParent = nullptr;
    // The subtree waits for placing; some rectangle below waits.
    bool _dirty = true;
    bool _dirtyBelow = false;
    // The parent as a rectangle, looked up again when the object's make-up changed (a new parent).
    mutable RectTransform* _parentRect = nullptr;
    mutable std::uint64_t _parentRectStamp = 0;
    static inline std::uint64_t _markCount = 0;
};

}  // namespace petri
