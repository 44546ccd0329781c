#pragma once
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"

namespace petri {

class TrainJoystick;

// A thumb on the steering stick: it goes down where the ring rests and slides from there by the
// wanted direction, so the stick reads that direction through the interface like a player's.
class JoystickFinger {
public:
    explicit JoystickFinger(int fingerId) : _fingerId(fingerId) {}

    // Holds the stick toward direction (x right = world +x, y up = world +z); zero centres it.
    void Steer(TrainJoystick& joystick, Vec2 direction);
    void Lift();
    bool IsDown() const { return _rest.has_value(); }

    // The stick's two axes must both be non-zero to turn the train: a direction along an axis is
    // nudged off it by this much.
    static constexpr float kMinimumAxis = 0.02f;
    // How far the finger slides, in ring radii; under 1 so the stick never clamps.
    static constexpr float kReach = 0.9f;

    // The direction as the finger pushes it.
    static Vec2 Pushed(Vec2 direction);

private:
    int _fingerId;
    std::optional<Vec2> _rest;
    std::optional<Vec2> _at;
    long long _downFrame = 0;
    Ref<TrainJoystick> _joystick;
};

}  // namespace petri
