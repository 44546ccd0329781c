#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/tween/RotateMode.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Turns its own transform's local Euler angles between two authored sets, in a rotate mode.
class RotationTween : public FieldComponent<RotationTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startRotation", startRotation);
        v("endRotation", endRotation);
        v("rotateMode", rotateMode);
    }

    Vec3 startRotation;
    Vec3 endRotation;
    RotateMode rotateMode = RotateMode::FastBeyond360;

    void SetValue(Vec3 value, bool isStart) { (isStart ? startRotation : endRotation) = value; }
    void ResetValue(bool straight) override { transform().SetLocalEulerAngles(straight ? startRotation : endRotation); }

protected:
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri
