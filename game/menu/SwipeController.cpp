/*
 * Compares where a press began with where it ended and raises events for the result. OnPointerDown
 * stores the start, and OnPointerUp lets ExecuteSwipe measure the distance and angle from it. A
 * long enough movement raises one direction event and then onSwipe with the matching unit vector;
 * a shorter one raises onPointerUp instead.
 */
#include "game/menu/SwipeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Screen.h"

namespace petri {
namespace {

// Degrees from up to d: left positive, right negative, down 180.
float SignedAngleFromUp(Vec2 d) {
    const float length = d.Magnitude();
    float unsignedAngle = 0;
    if (length >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN.
        const float cosine = std::clamp(Vec2::Dot(Vec2{0, 1}, d) / length, -1.0f, 1.0f);
        unsignedAngle = std::acos(cosine) * Mathf::Rad2Deg;
    }
    return -d.x >= 0 ? unsignedAngle : -unsignedAngle;
}

bool Within(float s, float low, float high) { return s >= low && s <= high; }

}  // namespace

void SwipeController::OnPointerDown(const PointerEventData& data) { _firstTouchPosition = data.position; }

void SwipeController::OnPointerUp(const PointerEventData& data) {
    if (!ExecuteSwipe(data)) onPointerUp.Invoke();
}

bool SwipeController::ExecuteSwipe(const PointerEventData& data) {
    const Vec2 d = data.position - _firstTouchPosition;
    const float s = SignedAngleFromUp(d);
    // Both axes are measured against the width: at 0.1 and 1080 pixels wide, a vertical swipe also
    // needs 108 pixels.
    if (d.Magnitude() / static_cast<float>(Screen::CurrentResolution().width) < _swipeMinDistance) return false;

    const bool up = HasFlag(_swipeActions, SwipeFlags::Up);
    const bool right = HasFlag(_swipeActions, SwipeFlags::Right);
    const bool down = HasFlag(_swipeActions, SwipeFlags::Down);
    const bool left = HasFlag(_swipeActions, SwipeFlags::Left);

    // A disabled direction's sector goes half to each neighbour.
    if ((up && Within(s, -45, 45)) || (!left && Within(s, 45, 90)) || (!right && Within(s, -90, -45))) {
        // Sectors share their edges and the first match wins, so exactly 45 goes up when Up is
        // enabled. With only Right disabled, -60 lands here and -120 falls through to down.
        onSwipeUp.Invoke();
        onSwipe.Invoke(Vec2{0, 1});
    } else if ((right && Within(s, -135, -45)) || (!up && Within(s, -45, 0)) || (!down && Within(s, -180, -135))) {
        onSwipeRight.Invoke();
        onSwipe.Invoke(Vec2{1, 0});
    } else if ((left && Within(s, 45, 135)) || (!up && Within(s, 0, 45)) || (!down && Within(s, 135, 180))) {
        onSwipeLeft.Invoke();
        onSwipe.Invoke(Vec2{-1, 0});
    } else {
        onSwipeDown.Invoke();
        onSwipe.Invoke(Vec2{0, -1});
    }
    return true;
}

}  // namespace petri
