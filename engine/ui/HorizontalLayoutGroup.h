#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace petri {

class RectTransform;

// Lines its active children up from left to right inside its padding, `spacing` apart, the row
// placed by `childAlignment`. Children keep their own sizes unless it controls them: a controlled
// width grows to share the free space when force-expanded; a controlled height fills the padding.
// Uncontrolled force-expanded children get equal shares of the free space as slots to sit in.
// The interface rebuilds every enabled group in a canvas each frame; RebuildNow does it at once.
class HorizontalLayoutGroup : public FieldComponent<HorizontalLayoutGroup> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void RebuildNow();

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    void SetChildControl(bool width, bool height) {
        _childControlWidth = width;
        _childControlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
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
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
};

}  // namespace petri
