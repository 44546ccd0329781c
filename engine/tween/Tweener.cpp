/*
 * Keeps the playhead of one tween and decides what each move shows and raises. Advance and
 * Complete both go through Goto, which clamps the time, runs Startup when the delay is first
 * passed, calls Render with times counted after the delay, then raises onUpdate and, at the end,
 * onComplete. Callbacks may kill the tween, so Goto checks _killed again after each stage that can
 * run them.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace petri {

Tweener::Tweener(Object* target, double duration) : _targetKey(target), _target(target) { SetDuration(duration); }

void Tweener::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
}

double Tweener::FullDuration() const {
    // Infinity leaves Goto's clamp without an upper bound and keeps its end test from passing.
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + _duration * _loops;
}

Tweener::LoopPoint Tweener::Locate(double position) const {
    const double duration = _duration;
    LoopPoint point{0, 1.0, duration};
    if (duration <= 0.0) {
        point.loop = _loops < 0 ? 0 : _loops - 1;
    } else if (_loops < 0 || position < duration * _loops) {
        point.loop = static_cast<long long>(std::floor(position / duration));
        point.time = std::clamp(position - duration * static_cast<double>(point.loop), 0.0, duration);
        point.fraction = point.time / duration;
    } else {
        point.loop = _loops - 1;
    }
    // With duration 2 and 3 loops, position 2.5 is loop 1 at time 0.5, fraction 0.25, which a yoyo
    // mirrors to 1.5 and 0.75. Position 6 stays at the end of loop 2 instead of opening a loop 3.
    if (_loopType == LoopType::Yoyo && point.loop % 2 == 1) {
        point.fraction = 1.0 - point.fraction;
        point.time = duration - point.time;
    }
    return point;
}

void Tweener::Raise(const Callback& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself.
    const Callback call = callback;
    call();
}

void Tweener::Goto(double elapsed) {
    if (_killed) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    const double total = FullDuration();
    const double to = std::clamp(elapsed, 0.0, total);
    const double from = _elapsed;
    _elapsed = to;
    if (to < total) _complete = false;
    const double delay = _delay;
    // Back at the very start shows the start value, even of a tween that takes no time.
    if (to < delay || (to == delay && to < from)) {
        // Only a move back out of the loops shows the start again; steps within the delay change
        // nothing.
        if (_started && from >= delay) RenderStart();
        return;
    }
    const bool entering = !_started || from < delay;
    if (!_started) {
        // Set before Startup and onStart, so a callback that moves the playhead does not start the
        // tween twice.
        _started = true;
        Startup();
        Raise(onStart);
        if (_killed) return;
    }
    Render(entering ? -1.0 : from - delay, to - delay);
    if (_killed) return;
    Raise(onUpdate);
    if (_killed || to < total || _complete) return;
    // A tween in a sequence outlives its end, and this flag stops onComplete from repeating until
    // the playhead moves back.
    _complete = true;
    Raise(onComplete);
    if (!_parent) Kill();
}

void Tweener::Complete() {
    if (_killed) return;
    if (_loops < 0) {
        const double position = std::max(_elapsed - _delay, 0.0);
        // At position 5 with duration 2 this gives 3 loops, so the tween ends at 6.
        const double loops = _duration > 0.0 ? std::floor(position / _duration) + 1.0 : 1.0;
        _loops = static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
    }
    Goto(FullDuration());
}

void Tweener::Rewind() {
    if (_killed) return;
    _paused = true;
    _complete = false;
    // Set directly, not through Goto, so no callback is raised. _started stays true, so the start
    // values are not taken again.
    _elapsed = 0.0;
    if (_started && TargetAlive()) RenderStart();
}

void Tweener::Kill() {
    if (_killed) return;
    _killed = true;
    OnKilled();
    Raise(onKill);
}

}  // namespace petri
