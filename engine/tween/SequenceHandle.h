#pragma once
#include "engine/tween/TweenHandle.h"

namespace petri {

class SequenceTweener;

// A weak handle to a sequence; builds it step by step: Append, Join, Insert, callbacks and intervals.
// A tween added to a sequence must not have started yet.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    SequenceHandle& Append(const TweenHandle& tween);
    // Starts together with the step appended or inserted last.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendCallback(Tweener::Callback callback);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);

    // The same sequence seen as any tween.
    operator TweenHandle() const { return TweenHandle(_tween); }

private:
    template <class F>
    SequenceHandle& Build(F&& build);
};

}  // namespace petri
