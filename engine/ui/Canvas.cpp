/*
 * Registers a canvas with the interface service while it is enabled and fits a root canvas to the
 * screen. ApplyScreen derives one scale from the screen and reference sizes, then gives the
 * rectangle that scale and the screen size divided by it, so the two multiply back to the full
 * screen. A nested canvas keeps its own rectangle and takes its scale from the canvases above it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace petri {

void Canvas::OnEnable() {
    if (!rectTransform()) {
        Log::Error("The canvas \"{}\" needs a rectangle transform; it is not drawn.", gameObject().Name());
        return;
    }
    World::Instance().Service<UiSystem>().Register(*this);
    ApplyScreen();
    // ApplyScreen can return without touching the rectangle, for a nested canvas or one that
    // already fits, so the layout is marked here in either case.
    rectTransform()->MarkLayoutDirty();
}

void Canvas::OnDisable() {
    // Unlike OnEnable, this accepts a missing service and then has nothing to unregister.
    if (auto* ui = World::Instance().FindService<UiSystem>()) ui->Unregister(*this);
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (const Canvas* above = t->gameObject().GetComponent<Canvas>()) return above->ScaleFactor();
    return _scaleFactor;
}

void Canvas::ApplyScreen() {
    RectTransform* rect = rectTransform();
    if (!rect || !IsRootCanvas()) return;
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // Blending in log space keeps the scale between the two fits' scales in the geometric sense.
    const float byWidth = std::log2(width / std::max(_referenceResolution.x, 1.0f));
    const float byHeight = std::log2(height / std::max(_referenceResolution.y, 1.0f));
    // For a 1080 by 1920 reference on a 2160 by 1920 screen the logarithms are 1 and 0. A match of
    // 0.5 gives a scale of about 1.41; Expand takes the smaller, for a scale of 1 and a canvas
    // 2160 wide.
    _scaleFactor = _screenMatchMode == ScreenMatchMode::Expand
                       ? std::exp2(std::min(byWidth, byHeight))
                       : std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(_matchWidthOrHeight)));
    const Vec3 scale{_scaleFactor, _scaleFactor, 1};
    const Vec2 size{width / _scaleFactor, height / _scaleFactor};
    const Vec2 center{width / 2, height / 2};
    // When everything already matches, none of the setters below is called.
    if (rect->LocalScale() == scale && rect->LocalRotation() == Quat::Identity() && rect->SizeDelta() == size &&
        rect->AnchoredPosition() == center && rect->AnchorMin() == Vec2{} && rect->AnchorMax() == Vec2{} &&
        rect->Pivot() == Vec2{0.5f, 0.5f})
        return;
    rect->SetLocalScale(scale);
    rect->SetLocalRotation(Quat::Identity());
    rect->SetAnchors({}, {});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
}

}  // namespace petri
