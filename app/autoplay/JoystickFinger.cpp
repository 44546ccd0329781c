/*
 * Steers by injecting touch events rather than by setting the stick itself. The first Steer
 * presses at the ring's centre, and later calls slide the finger to a point measured from that
 * same centre until Lift ends the touch. _rest doubles as the flag that the finger is down, so it
 * is set and cleared together with _at.
 */
#include "app/autoplay/JoystickFinger.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/train/TrainJoystick.h"

namespace petri {
namespace {

float OffZero(float axis) {
    if (std::abs(axis) >= JoystickFinger::kMinimumAxis) return axis;
    return axis < 0 ? -JoystickFinger::kMinimumAxis : JoystickFinger::kMinimumAxis;
}

}  // namespace

// Zero stays zero, so a centred stick is not nudged: (0, 1) becomes (0.02, 1), but (0, 0) stays
// (0, 0).
Vec2 JoystickFinger::Pushed(Vec2 direction) {
    const Vec2 unit = direction.Normalized();
    if (unit == Vec2::Zero()) return {};
    return {OffZero(unit.x), OffZero(unit.y)};
}

void JoystickFinger::Steer(TrainJoystick& joystick, Vec2 direction) {
    RectTransform* ring = joystick.Background();
    if (!ring) return;
    // A stick that another scene replaced, or a press the interface gave to something else.
    if (_rest && (_joystick != &joystick || (Time::FrameCount() > _downFrame && !joystick.IsHeld()))) Lift();
    if (!_rest) {
        _rest = ring->ScreenRect().Center();
        _at = _rest;
        // Steer trusts IsHeld only from a later frame on, since the stick may not have seen this
        // press yet.
        _downFrame = Time::FrameCount();
        _joystick = &joystick;
        Input::InjectTouchDown(_fingerId, *_rest);
    }
    const float radius = ring->ScreenRect().width / 2;
    // With a ring 200 wide, a push along (1, 0) puts the finger 90 right of and 1.8 above the
    // centre.
    const Vec2 target = *_rest + Pushed(direction) * (radius * kReach);
    if (target == *_at) return;
    _at = target;
    Input::InjectTouchMove(_fingerId, target);
}

void JoystickFinger::Lift() {
    if (!_rest) return;
    Input::InjectTouchUp(_fingerId, *_at);
    _rest.reset();
    _at.reset();
    _joystick.Reset();
}

}  // namespace petri
