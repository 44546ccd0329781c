/*
 * Scales the added turn by progress and combines it with the start rotation.
 */
#include "engine/tween/RotationAddTweener.h"

#include <utility>

namespace petri {

RotationAddTweener::RotationAddTweener(Object& target, std::function<Quat()> getter, std::function<void(Quat)> setter,
                                       Vec3 turn, bool aboutLocalAxes, float duration)
    : PropertyTweener(&target, duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _turn(turn),
      _aboutLocalAxes(aboutLocalAxes) {}

void RotationAddTweener::Apply(float eased, float, long long loopsDone) {
    // Scaling angles rather than blending rotations keeps full spins: 720 degrees at eased 0.5 is
    // 360.
    const Quat turn = Quat::Euler(_turn * (eased + static_cast<float>(loopsDone)));
    // The turn goes on the right for local axes, on the left for world axes.
    _setter(_aboutLocalAxes ? _start * turn : turn * _start);
}

}  // namespace petri
