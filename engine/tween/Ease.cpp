/*
 * Turns a linear progress into an eased one by picking a tweeny curve and running it between 0 and
 * 1. The result is a bare blend factor, so one float function serves tweens of numbers, vectors
 * and rotations, and also the clock of a sequence. Nothing is kept between calls, and callers that
 * cannot take an overshoot clamp the result themselves.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace petri {

// Because the curve runs from 0 to 1, its value is the share of the way covered: at t = 0.5 InQuad
// gives 0.25 and OutQuad 0.75.
float Evaluate(Ease ease, float t) {
    using tweeny::easing;
    // Without a default case, a compiler that checks enum switches can warn when a new curve is
    // missing here.
    switch (ease) {
        case Ease::Linear:
            return easing::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return easing::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return easing::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return easing::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return easing::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return easing::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return easing::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return easing::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint:
            return easing::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint:
            return easing::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint:
            return easing::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return easing::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo:
            // The formula 2^(10(t-1)) gives about 0.001 at t = 0, so the exact start needs its own
            // answer.
            return t <= 0.0f ? 0.0f : easing::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo:
            // The mirror case: the bare curve ends at about 0.999, which would leave a move of 100
            // units 0.1 short.
            return t >= 1.0f ? 1.0f : easing::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo:
            // Both halves have that gap, so both ends are pinned.
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return easing::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc:
            return easing::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return easing::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc:
            return easing::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return easing::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return easing::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return easing::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic:
            return easing::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return easing::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic:
            return easing::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return easing::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return easing::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return easing::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then plays as
    // linear.
    return t;
}

}  // namespace petri
