/*
 * Converts the authored Euler angles to a quaternion and tweens the component's own transform to
 * it, locally or in the world.
 */
#include "game/toolkit/tween/QuaternionRotationTween.h"

#include "engine/tween/Tween.h"

namespace petri {

TweenHandle QuaternionRotationTween::CreateTween(bool straight) {
    const Quat to = Quat::Euler(straight ? endRotation : startRotation);
    return useLocalSpace ? Tween::LocalRotate(transform(), to, duration) : Tween::Rotate(transform(), to, duration);
}

}  // namespace petri
