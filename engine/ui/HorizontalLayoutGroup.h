#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace petri {

class RectTransform;

// Lines its active children up from left to right inside its padding, `spacing` apart, the row
// placed by `childAlignment`. Children keep their own sizes unless it controls them: a controlled
// width grows to share the free space when force-expanded; a controlled height fills the padding.
// Uncontrolled force-expanded children get equal shares of the free space as slots to sit in.
// The interface's layout rebuilds an enabled group in a canvas when its row changed: its own
// settings or size, or the active children and their anchors, pivots, sizes and positions.
// RebuildNow does it at once.
class HorizontalLayoutGroup : public FieldComponent<HorizontalLayoutGroup> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void RebuildNow();
    bool NeedsRebuild() const;

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        _dirty = true;
    }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        _dirty = true;
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        _dirty = true;
    }
    void SetChildControl(bool width, bool height) {
        _childControlWidth = width;
        _childControlHeight = height;
        _dirty = true;
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
        _dirty = true;
    }

    template <class V>
    void Fields(V& v) {
        v("padding", _padding);
        v("spacing", _spacing);
        v("childAlignment", _childAlignment);
        v("childControlWidth", _childControlWidth);
        v("childControlHeight", _childControlHeight);
        v("childForceExpandWidth", _childForceExpandWidth);
        v("childForceExpandHeight", _childForceExpandHeight);
    }

private:
    // What a rebuild depends on, as it was after the last one.
    struct Slot {
        const RectTransform* rect;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Slot&) const = default;
    };
    struct Row {
        Vec2 size;
        std::vector<Slot> slots;
        bool operator==(const Row&) const = default;
    };
    Row CurrentRow() const;
    void Place();

    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _dirty = true;
    Row _built;
};

}  // namespace petri
