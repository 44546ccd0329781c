#include "app/autoplay/SteeringCourse.h"

#include <algorithm>
#include <cmath>

namespace petri {

SteeringCourse::Points SteeringCourse::Run(Vec2 from, Vec2 heading, Vec2 stick, float speed, float turnRadius) {
    const float maxTurn = speed / std::max(turnRadius, 0.1f) * kStep;  // radians a step
    Points points;
    Vec2 at = from;
    Vec2 facing = heading.Normalized();
    for (Vec2& point : points) {
        const float left = std::atan2(Vec2::Cross(facing, stick), Vec2::Dot(facing, stick));
        const float turn = std::clamp(left, -maxTurn, maxTurn);
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        facing = Vec2{facing.x * c - facing.y * s, facing.x * s + facing.y * c};
        at += facing * (speed * kStep);
        point = at;
    }
    return points;
}

}  // namespace petri
