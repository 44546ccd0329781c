/*
 * Computes a rectangle's local position from its parent's size, its anchors, pivot and anchored
 * position. Setters read the anchored position, change a field, call PlaceAt and mark the subtree;
 * PlaceDirty later walks down and places what is marked. PlaceAt records what it wrote, and
 * AnchoredPosition compares the transform with that record to notice moves made elsewhere. Screen
 * queries run PlaceAncestors first, as a rectangle above may still wait.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace petri {
namespace {

Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }

void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    // Read before the anchors change: after an outside move under a new parent the value is
    // derived from the current anchors.
    const Vec2 anchored = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    PlaceAt(anchored);
    MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    const Vec2 anchored = AnchoredPosition();
    _pivot = pivot;
    PlaceAt(anchored);
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    const Vec2 anchored = AnchoredPosition();
    _sizeDelta = sizeDelta;
    PlaceAt(anchored);
    MarkLayoutDirty();
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    // With a parent 200 wide and anchors 0 to 1, a width of 150 gives a size delta of -50.
    SetSizeDelta(size - Scale(parentSize, _anchorMax - _anchorMin));
}

RectTransform* RectTransform::ParentRect() const {
    // The cast is repeated only when the structure stamp has changed. A plain Transform as parent
    // gives null and ends the chain of rectangles here.
    if (_parentRectStamp != StructureStamp()) {
        _parentRect = dynamic_cast<RectTransform*>(Parent());
        _parentRectStamp = StructureStamp();
    }
    return _parentRect;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec3 local = LocalPosition();
    const Vec2 placed{local.x, local.y};
    // Example: placed at x 110 from a reference of 100, then moved to 130, it reads as 30.
    if (placed == _placedAt) return _anchoredPosition;
    // Moved from outside: measured from where it was placed, or from the new parent's anchors.
    return placed - (Parent() == _placedParent ? _placedReference : AnchorReference());
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    return Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    const Vec2 min = -Scale(_pivot, size);
    return {min.x, min.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect area = parent->GetRect();
    const Vec2 min = area.Min() + Scale(_anchorMin, area.Size());
    const Vec2 max = area.Min() + Scale(_anchorMax, area.Size());
    // In a parent 200 wide with a centred pivot, anchors 0.25 and 0.75 lie at -50 and 50; a pivot
    // of 1 picks 50.
    return min + Scale(max - min, _pivot);
}

void RectTransform::PlaceAt(Vec2 anchoredPosition) {
    const Vec2 reference = AnchorReference();
    const Vec2 placed = reference + anchoredPosition;
    SetLocalPosition({placed.x, placed.y, LocalPosition().z});
    _anchoredPosition = anchoredPosition;
    _placedAt = placed;
    _placedReference = reference;
    _placedParent = Parent();
}

// Not recorded as a placement, so AnchoredPosition afterwards derives a new offset from it.
void RectTransform::SetScreenPosition(Vec2 screenPoint) { SetPosition({screenPoint.x, screenPoint.y, Position().z}); }

void RectTransform::ApplyLayout() {
    PlaceAt(AnchoredPosition());
    PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->ApplyLayout();
}

void RectTransform::MarkLayoutDirty() {
    ++_markCount;
    _dirty = true;
    // Rectangles above that were never placed under their parent go along, so the layout starts
    // from them.
    for (RectTransform* r = ParentRect(); r; r = r->ParentRect()) {
        if (r->_placedParent != r->Parent()) r->_dirty = true;
        r->_dirtyBelow = true;
    }
}

std::size_t RectTransform::PlaceDirty(bool forced) {
    if (!forced && !_dirty && !_dirtyBelow) return 0;
    const bool place = forced || _dirty;
    _dirty = _dirtyBelow = false;
    std::size_t placed = 0;
    if (place) {
        PlaceAt(AnchoredPosition());
        ++placed;
    }
    // A placed rectangle forces those below it, since their references depend on its size; one
    // that merely has dirty ones below passes on false and is not counted.
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) placed += rect->PlaceDirty(place);
    return placed;
}

bool RectTransform::NeedsPlacing() const {
    for (const RectTransform* r = this; r; r = r->ParentRect())
        if (r->_dirty || r->_placedParent != r->Parent()) return true;
    return false;
}

void RectTransform::PlaceAncestors() {
    if (!NeedsPlacing()) return;
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        RectTransform& r = **it;
        // A new parent may have resized it: what lies below waits for the next layout.
        if (r._placedParent != r.Parent()) r.MarkLayoutDirty();
        // This overwrites _placedParent, so the test for a new parent has to come before it. The
        // dirty flags stay set, leaving the subtree to PlaceDirty.
        r.PlaceAt(r.AnchoredPosition());
    }
}

Rect RectTransform::ScreenRect() {
    PlaceAncestors();
    const Rect local = GetRect();
    const Vec2 c = local.Center();
    const Vec3 center = TransformPoint({c.x, c.y, 0});
    const Vec3 scale = LossyScale();
    // The absolute scale keeps mirrored elements positive: a width of 100 at scale -2 around x 300
    // covers 200 to 400.
    const Vec2 size{local.width * std::abs(scale.x), local.height * std::abs(scale.y)};
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screenPoint) {
    PlaceAncestors();
    const Vec3 local = InverseTransformPoint({screenPoint.x, screenPoint.y, Position().z});
    return {local.x, local.y};
}

}  // namespace petri
