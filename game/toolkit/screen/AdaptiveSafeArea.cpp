/*
 * Turns the safe area from pixels into fractions of the screen and sets them as the rectangle's
 * anchors, once at start and again whenever Resize gets a different area.
 */
#include "game/toolkit/screen/AdaptiveSafeArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"

namespace petri {

void AdaptiveSafeArea::Awake() {
    _safeAreaRect = dynamic_cast<RectTransform*>(&transform());
    _canvas = gameObject().GetComponentInParent<Canvas>();
}

void AdaptiveSafeArea::Start() { Resize(Screen::SafeArea()); }

void AdaptiveSafeArea::Resize(Rect safeArea) {
    // The area is remembered only past this check, so a call made without a canvas or rectangle
    // does not block a later one.
    if (safeArea == _lastSafeArea || !_canvas || !_safeAreaRect) return;
    _lastSafeArea = safeArea;
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1800 gives the anchors (0, 0.05)
    // and (1, 0.95).
    _safeAreaRect->SetAnchors({safeArea.x / width, safeArea.y / height},
                              {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
}

}  // namespace petri
