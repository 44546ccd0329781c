#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "engine/tween/SequenceHandle.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Moves the anchored position of `Target` as a sequence: a pause of `delay`, then the move (which
// carries `delay` as its own delay too); the ease and loops are the sequence's.
class MoveAnchorSequence : public FieldComponent<MoveAnchorSequence, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startPosition", startPosition);
        v("endPosition", endPosition);
    }

    Vec2 startPosition;
    Vec2 endPosition;
    SequenceHandle sequence;

    void SetValue(Vec2 value, bool isStart) { (isStart ? startPosition : endPosition) = value; }
    void ResetValue(bool straight) override;
    void Stop() override { sequence.Rewind(); }
    // The sequence calls back into this component, so it must not outlive it.
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

protected:
    bool IsRunning() const override { return sequence.IsPlaying(); }
    void Run(bool straight) override;
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri
