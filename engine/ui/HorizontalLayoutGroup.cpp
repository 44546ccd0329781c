/*
 * Places the active child rectangles in a row and remembers the outcome to notice later changes.
 * Enabling marks the group dirty and registers it with UiSystem; NeedsRebuild compares the present
 * row with the remembered one, and RebuildNow places the children and records the row anew.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace petri {

void HorizontalLayoutGroup::OnEnable() {
    _dirty = true;
    World::Instance().Service<UiSystem>().Register(*this);
}

void HorizontalLayoutGroup::OnDisable() {
    if (auto* ui = World::Instance().FindService<UiSystem>()) ui->Unregister(*this);
}

namespace {

std::vector<RectTransform*> ActiveChildRects(const Transform& group) {
    std::vector<RectTransform*> children;
    for (Transform* child : group.Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->gameObject().ActiveSelf()) children.push_back(rect);
    return children;
}

}  // namespace

HorizontalLayoutGroup::Row HorizontalLayoutGroup::CurrentRow() const {
    Row row;
    const auto* group = dynamic_cast<const RectTransform*>(&transform());
    if (!group) return row;
    row.size = group->Size();
    for (const RectTransform* child : ActiveChildRects(*group))
        row.slots.push_back({child, child->AnchorMin(), child->AnchorMax(), child->Pivot(), child->AnchoredPosition(), child->SizeDelta()});
    return row;
}

bool HorizontalLayoutGroup::NeedsRebuild() const { return _dirty || CurrentRow() != _built; }

void HorizontalLayoutGroup::RebuildNow() {
    Place();
    _dirty = false;
    // Taken after Place, which itself changes anchors, sizes and positions; an earlier snapshot
    // would differ at once and ask for another rebuild.
    _built = CurrentRow();
}

void HorizontalLayoutGroup::Place() {
    auto* group = dynamic_cast<RectTransform*>(&transform());
    if (!group) return;
    const std::vector<RectTransform*> children = ActiveChildRects(*group);
    if (children.empty()) return;

    const Vec2 area = group->Size();
    const float innerWidth = area.x - _padding.left - _padding.right;
    const float innerHeight = area.y - _padding.top - _padding.bottom;
    const Vec2 align = AnchorFraction(_childAlignment);

    float used = _spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) used += child->Size().x;
    const float free = innerWidth - used;
    const float share = _childForceExpandWidth && free > 0 ? free / static_cast<float>(children.size()) : 0;
    // Shares use up the free space, so the row then starts at the padding. With inner width 320,
    // two children of 100 and spacing 20, 100 is free and each slot is 150 wide. Without shares, a
    // negative free width lets the row overflow according to the alignment.
    float x = _padding.left + (share > 0 ? 0 : free * align.x);

    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        float slot = size.x;
        if (share > 0) {
            slot += share;
            if (_childControlWidth) size.x = slot;
        }
        if (_childControlHeight && _childForceExpandHeight) size.y = innerHeight;
        const float left = x + (slot - size.x) * align.x;
        const float top = _padding.top + (innerHeight - size.y) * (1 - align.y);
        // Anchored at the group's upper left corner, so the offsets read from the padding.
        child->SetAnchors({0, 1}, {0, 1});
        // With both anchors on one point the size delta is the size itself, read above before the
        // anchors moved.
        child->SetSizeDelta(size);
        const Vec2 pivot = child->Pivot();
        // Positions refer to the pivot, and y is negative below the top edge: left 10, width 100
        // and pivot 0.5 give x 60; top 5 and height 40 give y -25.
        child->SetAnchoredPosition({left + size.x * pivot.x, -(top + size.y * (1 - pivot.y))});
        x += slot + _spacing;
    }
}

}  // namespace petri
