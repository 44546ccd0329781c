/*
 * Shows a small readout over the level and starts the director that plays it. The text comes
 * first, since the director needs a reference to write to. It sits on a canvas of its own, which
 * the director carries through its scene loads along with itself.
 */
#include "app/sandbox/SwarmScene.h"

#include "app/sandbox/SwarmDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace petri {

namespace {

// A dark plate at the left, below the level's own header, with the readout on it.
Text& BuildReadout() {
    Canvas& canvas = GameObject::CreateWith<RectTransform>("SwarmCanvas").AddComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(0.5f);
    auto& plate = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>("Plate", &canvas.transform()).transform());
    plate.SetAnchors({0, 1}, {0, 1});
    plate.SetPivot({0, 1});
    plate.SetSizeDelta({440, 170});
    plate.SetAnchoredPosition({20, -430});
    Image& back = plate.gameObject().AddComponent<Image>();
    back.SetColor(Color::Black().WithAlpha(0.6f));
    back.SetCornerRadius(16);
    back.SetRaycastTarget(false);
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>("Readout", &plate).transform());
    rect.SetAnchors({0, 0}, {1, 1});
    // Leaves 412 by 150 of the plate's 440 by 170 for the text.
    rect.SetSizeDelta({-28, -20});
    Text& text = rect.gameObject().AddComponent<Text>();
    text.SetFontSize(30);
    text.SetWordWrap(false);
    text.SetColor(Color::White());
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void BuildSwarmScene(int enemies) {
    Text& readout = BuildReadout();
    // The readout has to be set before Start, which keeps its canvas alive across the loads.
    GameObject::Create("Swarm").AddComponent<SwarmDirector>(enemies).readout = &readout;
}

}  // namespace petri
