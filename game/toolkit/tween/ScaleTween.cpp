/*
 * Tweens the component's own transform to endScale when straight, otherwise to startScale.
 */
#include "game/toolkit/tween/ScaleTween.h"

#include "engine/tween/Tween.h"

namespace petri {

TweenHandle ScaleTween::CreateTween(bool straight) {
    return Tween::Scale(transform(), straight ? endScale : startScale, duration);
}

}  // namespace petri
