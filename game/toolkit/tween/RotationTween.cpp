#include "game/toolkit/tween/RotationTween.h"

#include "engine/tween/Tween.h"

namespace petri {

TweenHandle RotationTween::CreateTween(bool straight) {
    TweenHandle tween = Tween::LocalRotate(transform(), straight ? endRotation : startRotation, duration, rotateMode);
    // From the authored angles rather than their reading in [0, 360), so -10 to 10 turns 20 degrees.
    if (rotateMode == RotateMode::FastBeyond360 && overrideValueOnExecute)
        tween.From(straight ? startRotation : endRotation);
    return tween;
}

}  // namespace petri
