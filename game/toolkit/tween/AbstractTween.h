#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace petri {

// Drives one tween of one property between two authored values, forward (toward the end value) or
// backward (toward the start value). Members say which property and how it is tweened; the life
// cycle, the options and the start and complete events are the same for all. Each member derives
// from FieldComponent<Member, AbstractTween>, listing these fields before its own.
class AbstractTween : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v("ignoreTimeScale", ignoreTimeScale);
        v("duration", duration);
        v("delay", delay);
        v("easeType", easeType);
        v("canBeInterrupted", canBeInterrupted);
        v("executeOnEnable", executeOnEnable);
        v("overrideValueOnStart", overrideValueOnStart);
        v("overrideValueOnExecute", overrideValueOnExecute);
        v("loopType", loopType);
        v("loopCount", loopCount);
        v("target", target);
    }

    Event<> onStart;
    Event<> onComplete;
    bool IsCompleted() const { return _isCompleted; }
    bool ignoreTimeScale = false;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    bool canBeInterrupted = true;
    bool executeOnEnable = false;
    bool overrideValueOnStart = true;
    bool overrideValueOnExecute = true;
    LoopType loopType = LoopType::Incremental;
    int loopCount = 1;
    Ref<Transform> target;
    TweenHandle currTween;

    // The animated object: `target`, or this component's own transform.
    Transform& Target() const { return target ? *target : transform(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

    virtual void Execute(bool straight);
    // Rewinds the running tween to its beginning, delay included.
    virtual void Stop();
    virtual void Kill();
    virtual void Pause();
    // Puts the property at once at its start value (straight) or its end value.
    virtual void ResetValue(bool straight) = 0;
    virtual void OnCompleted();

protected:
    // Whether a run is under way, for the interruption guard.
    virtual bool IsRunning() const { return currTween.IsPlaying(); }
    // Starts the run's tweens toward the end (straight) or the start value.
    virtual void Run(bool straight);
    // The member's tween toward the end or start value, before the common options; none if it has nothing to tween.
    virtual TweenHandle CreateTween(bool straight) = 0;
    // The common options: ease, loops, clock, delay; with the completion when `completes`.
    TweenHandle Configure(TweenHandle tween, bool completes = true);

private:
    bool _isCompleted = false;
};

}  // namespace petri
