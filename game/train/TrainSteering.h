#pragma once
#include <optional>

#include "engine/core/Quat.h"

namespace petri {

// The turning arithmetic shared by the joystick, tap and keyboard steering of the locomotive.
struct TrainSteering {
    // Degrees per second of a circle of `turnRadius` driven at `speed`.
    static float TurnRate(float speed, float turnRadius) { return speed / (turnRadius * 0.017453292f); }

    // Turns from toward to by at most maxDegrees; rotations within a hair of each other snap to `to`.
    static Quat RotateToward(Quat from, Quat to, float maxDegrees);

    // The world heading the stick points to (up is +z, right is +x); none unless both axes are off zero.
    static std::optional<Quat> JoystickHeading(float horizontal, float vertical);

    // `rotation` yawed about its own up axis; positive degrees turn right.
    static Quat Yaw(Quat rotation, float degrees) { return rotation * Quat::Euler(0.0f, degrees, 0.0f); }
};

}  // namespace petri
