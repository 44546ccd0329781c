/*
 * Builders and comparisons shared by the interface tests: MakeCanvas gives a root, MakeRect hangs
 * elements under it from a RectLayout, RectOf reads their RectTransform back and Near compares
 * rectangles. Objects are returned by reference and are not owned by the caller.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace petri::test {

// Each of the four fields may differ by the tolerance on its own. A NaN fails, since its
// comparison is false.
inline testing::AssertionResult Near(Rect actual, Rect expected, float tolerance = 1e-3f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.width - expected.width) <= tolerance && std::abs(actual.height - expected.height) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "{" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
                                       << "} is not {" << expected.x << ", " << expected.y << ", " << expected.width << ", "
                                       << expected.height << "}";
}

// The cast is unchecked, so the object must have been created with a RectTransform, as MakeCanvas
// and MakeRect do.
inline RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A root canvas; at the default screen (1080 x 1920) its scale is 1, so interface units are pixels.
inline Canvas& MakeCanvas(const std::string& name = "Canvas") {
    return GameObject::CreateWith<RectTransform>(name).AddComponent<Canvas>();
}

// Tests fill this by position, so the order of the fields matters; trailing fields left out keep
// their defaults.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
};

inline GameObject& MakeRect(const std::string& name, Transform& parent, const RectLayout& layout) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.sizeDelta);
    // Set last, so the final anchored position is the one from the layout, whatever the earlier
    // setters do to it.
    rect.SetAnchoredPosition(layout.anchoredPosition);
    return object;
}

}  // namespace petri::test
