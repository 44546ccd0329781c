#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace petri::test {

// A canvas over the default 1080x1920 screen at scale 1, to lay tappable elements out on.
class UiRig {
public:
    UiRig() {
        GameObject& object = GameObject::CreateWith<RectTransform>("Canvas");
        object.AddComponent<Canvas>();
        canvas = &Rect(object);
    }

    // An element with a pointer target, centred at position (from the screen's centre).
    RectTransform& Element(const std::string& name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
        GameObject& object = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas);
        object.AddComponent<Image>();
        RectTransform& rect = Rect(object);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    static RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

    RectTransform* canvas = nullptr;
};

}  // namespace petri::test
