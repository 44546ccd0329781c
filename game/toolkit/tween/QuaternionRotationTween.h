#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Turns its own transform the shortest way to the rotation of authored Euler angles, local (the
// default) or in the world.
class QuaternionRotationTween : public FieldComponent<QuaternionRotationTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startRotation", startRotation);
        v("endRotation", endRotation);
        v("useLocalSpace", useLocalSpace);
    }

    Vec3 startRotation;
    Vec3 endRotation;
    bool useLocalSpace = true;

    void SetValue(Vec3 value, bool isStart) { (isStart ? startRotation : endRotation) = value; }
    void ResetValue(bool straight) override { transform().SetLocalEulerAngles(straight ? startRotation : endRotation); }

protected:
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri
