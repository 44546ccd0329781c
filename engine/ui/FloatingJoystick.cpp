/*
 * Turns one pointer's press, moves and release into a stick vector. A press claims the pointer's
 * id, then places and shows the ring; that press and each later move of the same pointer go
 * through Follow, which writes _input and moves the handle. Release resets the state before
 * invoking onPointerUp, so its listeners already see a centred, unheld stick.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/scene/GameObject.h"

namespace petri {

void FloatingJoystick::SetParts(RectTransform* background, RectTransform* handle) {
    _background = background;
    _handle = handle;
}

void FloatingJoystick::Start() {
    if (_background) {
        _background->SetPivot({0.5f, 0.5f});
        _background->gameObject().SetActive(false);
    }
    if (_handle) {
        // Anchors and pivot in the middle make an anchored position of zero the centre, which
        // Follow and OnPointerUp count on.
        _handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _handle->SetPivot({0.5f, 0.5f});
        _handle->SetAnchoredPosition({});
    }
}

void FloatingJoystick::OnPointerDown(const PointerEventData& data) {
    if (_pointerId) return;
    _pointerId = data.pointerId;
    if (_background) {
        // The ring has to move before Follow runs, because Follow measures the pointer from the
        // ring's current centre.
        _background->SetAnchoredPosition(ScreenPointToAnchoredPosition(data.position));
        _background->gameObject().SetActive(true);
    }
    Follow(data.position);
    onPointerDown.Invoke();
}

void FloatingJoystick::OnDrag(const PointerEventData& data) {
    if (_pointerId == data.pointerId) Follow(data.position);
}

void FloatingJoystick::OnPointerUp(const PointerEventData& data) {
    if (_pointerId != data.pointerId) return;
    _pointerId.reset();
    _input = {};
    if (_handle) _handle->SetAnchoredPosition({});
    if (_background) _background->gameObject().SetActive(false);
    onPointerUp.Invoke();
}

void FloatingJoystick::Follow(Vec2 screenPoint) {
    if (!_background) return;
    const Rect ring = _background->ScreenRect();
    const Vec2 radius = ring.Size() / 2;
    if (radius.x <= 0 || radius.y <= 0) return;
    const Vec2 offset = screenPoint - ring.Center();
    Vec2 input{offset.x / radius.x, offset.y / radius.y};
    if (_axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (_axisOptions == AxisOptions::Vertical) input.x = 0;
    const float magnitude = input.Magnitude();
    // The dead zone tests the length left after an axis was dropped. A pointer 150 pixels right of
    // a ring of radius 100 gives 1.5, cut to 1.
    if (magnitude <= _deadZone) input = {};
    else if (magnitude > 1) input = input / magnitude;
    _input = input;
    if (_handle) {
        const Vec2 localRadius = _background->Size() / 2;
        _handle->SetAnchoredPosition({input.x * localRadius.x * _handleRange, input.y * localRadius.y * _handleRange});
    }
}

Vec2 FloatingJoystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    RectTransform* space = _background ? _background->ParentRect() : nullptr;
    if (!space) return {};
    const Rect bounds = space->GetRect();
    const Vec2 fromCorner = space->ScreenToLocalPoint(screenPoint) - bounds.Min();
    const Vec2 min = _background->AnchorMin(), max = _background->AnchorMax(), pivot = _background->Pivot();
    const Vec2 anchor{min.x + (max.x - min.x) * pivot.x, min.y + (max.y - min.y) * pivot.y};
    // Anchored positions count from the anchor point, not the corner: in a parent 400 wide with
    // anchors at 0.5, a point 300 from the left gives 300 - 200 = 100.
    return fromCorner - Vec2{anchor.x * bounds.width, anchor.y * bounds.height};
}

}  // namespace petri
