#include "app/autoplay/SteeringCourse.h"

#include <algorithm>
#include <cmath>

namespace petri {
namespace {

// A turn as the rotation it makes.
struct Swing {
    float cos;
    float sin;
};

Swing SwingOf(float turn) { return {std::cos(turn), std::sin(turn)}; }

// The angle to the stick need not be taken when the stick lies this much farther round than the
// full turn: whatever its rounding, the angle would be clamped to the full turn.
constexpr float kSurelyBeyond = 1e-3f;
// The test for it holds for full turns well short of half a circle.
constexpr float kLargestSureTurn = 3.0f;

}  // namespace

SteeringCourse::Points SteeringCourse::Run(Vec2 from, Vec2 heading, Vec2 stick, float speed, float turnRadius) {
    const float maxTurn = speed / std::max(turnRadius, 0.1f) * kStep;  // radians a step
    // Mostly the stick lies beyond the full turn, so that turn's rotation is worked out once.
    const Swing fullLeft = SwingOf(maxTurn);
    const Swing fullRight = SwingOf(-maxTurn);
    // The stick is beyond the full turn when the angle to it, less the full turn, has a positive sine.
    const bool sure = maxTurn >= 0 && maxTurn < kLargestSureTurn;
    const Swing beyond = SwingOf(maxTurn + kSurelyBeyond);
    Points points;
    Vec2 at = from;
    Vec2 facing = heading.Normalized();
    for (Vec2& point : points) {
        const float cross = Vec2::Cross(facing, stick);
        const float dot = Vec2::Dot(facing, stick);
        Swing swing;
        if (sure && std::abs(cross) * beyond.cos - dot * beyond.sin > 0) {
            // The sign of the angle is the sign of the cross product, a zero's sign included.
            swing = std::signbit(cross) ? fullRight : fullLeft;
        } else {
            swing = SwingOf(std::clamp(std::atan2(cross, dot), -maxTurn, maxTurn));
        }
        facing = Vec2{facing.x * swing.cos - facing.y * swing.sin, facing.x * swing.sin + facing.y * swing.cos};
        at += facing * (speed * kStep);
        point = at;
    }
    return points;
}

}  // namespace petri
