/*
 * Forwards building calls to the sequence behind the weak handle, as long as it is alive and has
 * not started; later calls change nothing and still return the handle for chaining.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/SequenceTweener.h"

namespace petri {

template <class F>
SequenceHandle& SequenceHandle::Build(F&& build) {
    // The cast is unchecked, so the handle must have been made from a SequenceTweener, as
    // Tween::Sequence does.
    if (const auto t = Live(); t && !t->IsStarted()) build(static_cast<SequenceTweener&>(*t));
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // An ended tween arrives as null, which the sequence logs and refuses.
    return Build([&](SequenceTweener& s) { s.Append(tween.Live()); });
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    return Build([&](SequenceTweener& s) { s.Join(tween.Live()); });
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    return Build([&](SequenceTweener& s) { s.Insert(at, tween.Live()); });
}

SequenceHandle& SequenceHandle::AppendCallback(Tweener::Callback callback) {
    return Build([&](SequenceTweener& s) { s.AppendCallback(std::move(callback)); });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    return Build([&](SequenceTweener& s) { s.AppendInterval(seconds); });
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    return Build([&](SequenceTweener& s) { s.PrependInterval(seconds); });
}

}  // namespace petri
