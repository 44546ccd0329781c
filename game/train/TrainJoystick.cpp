/*
 * Shows the floating stick's ring at a fixed resting place on start and again after each release.
 */
#include "game/train/TrainJoystick.h"

#include "engine/scene/GameObject.h"

namespace petri {

void TrainJoystick::Awake() { _rectTransform = dynamic_cast<RectTransform*>(&transform()); }

void TrainJoystick::Start() {
    FloatingJoystick::Start();
    if (Background()) Background()->gameObject().SetActive(false);
    EnableJoystick();
}

void TrainJoystick::OnPointerUp(const PointerEventData& data) {
    // The base handler runs first, so the resting pose set afterwards wins over whatever it did to
    // the ring.
    FloatingJoystick::OnPointerUp(data);
    EnableJoystick();
}

void TrainJoystick::EnableJoystick() {
    RectTransform* ring = Background();
    if (!ring || !_rectTransform) return;
    ring->gameObject().SetActive(true);
    ring->SetPivot({0.5f, 0.5f});
    ring->SetAnchoredPosition({_rectTransform->Size().x / 2, 150.0f});
}

}  // namespace petri
