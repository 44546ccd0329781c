/*
 * Holds the two scales and passes them to a field visitor after the base's fields. ResetValue and
 * CreateTween use opposite ends: straight jumps to startScale, while the straight tween heads for
 * endScale.
 */
#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Scales its own transform between two local scales.
class ScaleTween : public FieldComponent<ScaleTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startScale", startScale);
        v("endScale", endScale);
    }

    Vec3 startScale;
    Vec3 endScale;

    void SetValue(Vec3 value, bool isStart) { (isStart ? startScale : endScale) = value; }
    void ResetValue(bool straight) override { transform().SetLocalScale(straight ? startScale : endScale); }

protected:
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri
