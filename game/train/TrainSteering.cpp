/*
 * Works out turns for the steering: a step limited in degrees, and a heading from two stick axes.
 */
#include "game/train/TrainSteering.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace petri {

Quat TrainSteering::RotateToward(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps acos within its domain.
    const float k = Mathf::Min(Mathf::Abs(Quat::Dot(from, to)), 1.0f);
    const float angle = k > 0.999999f ? 0.0f : 2.0f * std::acos(k) * Mathf::Rad2Deg;
    if (angle == 0.0f) return to;
    return Quat::SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

std::optional<Quat> TrainSteering::JoystickHeading(float horizontal, float vertical) {
    if (horizontal == 0.0f || vertical == 0.0f) return std::nullopt;
    return Quat::AngleAxis(std::atan2(horizontal, vertical) * Mathf::Rad2Deg, Vec3::Up());
}

}  // namespace petri
