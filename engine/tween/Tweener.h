#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace petri {

class SequenceTweener;

// One running animation: a timeline of an optional delay, then `loops` loops of `duration` seconds
// (-1: endless). The tween manager moves it forward, or the sequence that holds it does.
// The start values are taken when the timeline first passes the delay. A tween whose target was
// destroyed stops at once, with no callbacks.
class Tweener {
public:
    using Callback = std::function<void()>;

    // A null target: the tween answers to nothing but its handle (sequences).
    Tweener(Object* target, double duration);
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    Ease GetEase() const { return _ease; }
    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(double seconds) { _delay = seconds > 0.0 ? seconds : 0.0; }
    double Duration() const { return _duration; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    // 0 counts as 1; any negative count loops for ever.
    void SetLoops(int loops, LoopType type);
    bool RealTime() const { return _realTime; }
    void SetRealTime(bool realTime) { _realTime = realTime; }
    // The delay and every loop; infinite when endless.
    double FullDuration() const;

    const Object* TargetKey() const { return _targetKey; }
    bool TargetAlive() const { return !_targetKey || _target; }
    bool IsKilled() const { return _killed; }
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool IsStarted() const { return _started; }
    SequenceTweener* Parent() const { return _parent; }
    void SetParent(SequenceTweener* parent) { _parent = parent; }

    // Moves the playhead to this time of the timeline (delay included), applying the value and
    // raising the callbacks it passes. Completing a tween that no sequence holds kills it.
    void Goto(double elapsed);
    void Advance(double seconds) { Goto(_elapsed + seconds); }
    // Jumps to the end; an endless tween ends with the loop it is in.
    void Complete();
    // Back to the beginning, delay included, showing the start value; the tween stays paused.
    void Rewind();
    void Kill();

    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;

protected:
    // A moment inside one loop, already mirrored on the way back of a yoyo.
    struct LoopPoint {
        long long loop;
        double fraction;
        double time;  // seconds into the loop
    };
    // Where a time after the delay falls: the last loop's end at the very end.
    LoopPoint Locate(double position) const;
    void SetDuration(double seconds) { _duration = seconds > 0.0 ? seconds : 0.0; }

    // Takes the start values (first pass of the delay).
    virtual void Startup() {}
    // Shows the timeline between two times after the delay; `from` is negative on entering it.
    virtual void Render(double from, double to) = 0;
    // Shows the very beginning again, raising nothing.
    virtual void RenderStart() = 0;
    virtual void OnKilled() {}

    static void Raise(const Callback& callback);

private:
    void KillSilently() { _killed = true; }

    const Object* _targetKey;
    Ref<Object> _target;
    Ease _ease = Ease::OutQuad;
    double _duration = 0.0;
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _realTime = false;
    bool _paused = false;
    bool _started = false;
    bool _killed = false;
    bool _complete = false;  // the end was reached and not left since
    double _elapsed = 0.0;
    SequenceTweener* _parent = nullptr;
};

}  // namespace petri
