#pragma once
#include <memory>
#include <utility>

#include "engine/tween/Tweener.h"

namespace petri {

// A weak handle to a tween: every call is safe, and does nothing, once the tween has ended.
// Settings chain: Tween::Move(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn).
// A tween inside a sequence is played by it: its delay, loops, update clock and controls no longer
// change; its ease, values and callbacks still may.
template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<Tweener> tween) : _tween(std::move(tween)) {}

    Self& SetEase(Ease ease) {
        return Change([ease](Tweener& t) { t.SetEase(ease); });
    }
    Self& SetDelay(float seconds) {
        return Timing([seconds](Tweener& t) { t.SetDelay(seconds); });
    }
    // loops: 1 plays once, -1 for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Timing([loops, type](Tweener& t) { t.SetLoops(loops, type); });
    }
    // true: real time, untouched by the time scale.
    Self& SetUpdate(bool realTime) {
        return Timing([realTime](Tweener& t) { t.SetRealTime(realTime); });
    }
    Self& OnStart(Tweener::Callback callback) {
        return Change([&](Tweener& t) { t.onStart = std::move(callback); });
    }
    Self& OnUpdate(Tweener::Callback callback) {
        return Change([&](Tweener& t) { t.onUpdate = std::move(callback); });
    }
    Self& OnComplete(Tweener::Callback callback) {
        return Change([&](Tweener& t) { t.onComplete = std::move(callback); });
    }
    Self& OnKill(Tweener::Callback callback) {
        return Change([&](Tweener& t) { t.onKill = std::move(callback); });
    }

    // complete: first jump to the end, raising the completion.
    void Kill(bool complete = false) {
        Timing([complete](Tweener& t) {
            if (complete) t.Complete();
            t.Kill();
        });
    }
    void Complete() {
        Timing([](Tweener& t) { t.Complete(); });
    }
    // Back to the start, delay included; stays paused until Play.
    void Rewind() {
        Timing([](Tweener& t) { t.Rewind(); });
    }
    void Pause() {
        Timing([](Tweener& t) { t.SetPaused(true); });
    }
    void Play() {
        Timing([](Tweener& t) { t.SetPaused(false); });
    }
    void TogglePause() {
        Timing([](Tweener& t) { t.SetPaused(!t.IsPaused()); });
    }

    // The tween exists: neither ended, killed, nor left without its target.
    bool IsActive() const { return Live() != nullptr; }
    // Active and not paused (waiting out a delay counts as playing).
    bool IsPlaying() const {
        const auto t = Live();
        return t && !t->IsPaused();
    }
    explicit operator bool() const { return IsActive(); }

protected:
    std::shared_ptr<Tweener> Live() const {
        auto t = _tween.lock();
        return t && !t->IsKilled() && t->TargetAlive() ? t : nullptr;
    }
    template <class F>
    Self& Change(F&& change) {
        if (const auto t = Live()) change(*t);
        return static_cast<Self&>(*this);
    }
    // For what a sequence decides for its steps.
    template <class F>
    Self& Timing(F&& change) {
        if (const auto t = Live(); t && !t->Parent()) change(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tweener> _tween;
};

}  // namespace petri
