#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Takes its own transform toward the pose of a marker transform: a move, a rotation and a scale at once.
class TransformTween : public FieldComponent<TransformTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("start", start);
        v("end", end);
        v("needMove", needMove);
        v("needRotate", needRotate);
        v("needScale", needScale);
    }

    Ref<Transform> start;
    Ref<Transform> end;
    bool needMove = false;
    bool needRotate = false;
    bool needScale = false;
    TweenHandle rotationTween;
    TweenHandle scaleTween;

    void SetValue(Transform& marker, bool isStart) { (isStart ? start : end) = &marker; }
    void ResetValue(bool straight) override;
    void Stop() override;
    void Kill() override;
    void Pause() override;
    void OnCompleted() override;
    void OnCloned(const CloneMap& map) override;

protected:
    bool IsRunning() const override;
    void Run(bool straight) override;
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri
