/*
 * Blends a position along the straight line by the eased fraction, then lifts it by a parabola
 * driven by the linear one.
 */
#include "engine/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/TweenMath.h"

namespace petri {

JumpTweener::JumpTweener(Object& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                         float height, int jumps, float duration)
    : PropertyTweener(&target, duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _height(height),
      _jumps(std::max(jumps, 1)) {}

void JumpTweener::Apply(float eased, float linear, long long loopsDone) {
    Vec3 position = TweenMath<Vec3>::At(_start, _end, eased, loopsDone);
    // With 2 jumps and linear 0.25, hop is 0.5 and the lift is the full height; at linear 1 it
    // wraps to 0.
    const float hops = linear * static_cast<float>(_jumps);
    const float hop = hops - std::floor(hops);
    // A parabola over each hop: 0 at take-off and landing, `height` halfway.
    position.y += _height * 4.0f * hop * (1.0f - hop);
    _setter(position);
}

}  // namespace petri
