/*
 * Keeps steps sorted by start time and plays them by moving a local clock across them. Adding a
 * step places it and stretches the duration; Render then cuts a span of the whole timeline into
 * loops, and Move sends each piece to the steps it touches. Steps are driven through Goto and
 * Rewind, and killing the sequence kills them too.
 */
#include "engine/tween/SequenceTweener.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace petri {

SequenceTweener::SequenceTweener() : Tweener(nullptr, 0.0) { SetEase(Ease::Linear); }

bool SequenceTweener::Append(const std::shared_ptr<Tweener>& tween) { return Add(Duration(), tween); }

bool SequenceTweener::Join(const std::shared_ptr<Tweener>& tween) { return Add(_lastStart, tween); }

bool SequenceTweener::Insert(float at, const std::shared_ptr<Tweener>& tween) { return Add(std::max(at, 0.0f), tween); }

// The parent set here makes the tween's own handle ignore timing calls, so the span measured below
// stays valid.
bool SequenceTweener::Add(double at, const std::shared_ptr<Tweener>& tween) {
    if (!tween || tween.get() == this || tween->IsKilled() || tween->IsStarted() || tween->Parent() ||
        dynamic_cast<SequenceTweener*>(tween.get())) {
        Log::Error("A tween that is gone, running, in another sequence or a sequence itself cannot join a sequence.");
        return false;
    }
    // Without an end, the step would give the sequence no finite duration.
    if (tween->Loops() < 0) {
        Log::Warning("An endless tween joins a sequence with one loop.");
        tween->SetLoops(1, tween->GetLoopType());
    }
    tween->SetParent(this);
    _lastStart = at;
    Place({at, tween, {}});
    // A step inside the present span adds nothing: 2 seconds inserted at 1 leave a 5 second
    // sequence at 5.
    SetDuration(std::max(Duration(), at + tween->FullDuration()));
    return true;
}

void SequenceTweener::AppendCallback(Callback callback) { Place({Duration(), nullptr, std::move(callback)}); }

void SequenceTweener::AppendInterval(float seconds) { SetDuration(Duration() + std::max(seconds, 0.0f)); }

void SequenceTweener::PrependInterval(float seconds) {
    const double shift = std::max(seconds, 0.0f);
    for (Step& step : _steps) step.at += shift;
    // Keeps a later Join aligned with the step it refers to.
    _lastStart += shift;
    SetDuration(Duration() + shift);
}

void SequenceTweener::Place(Step step) {
    // upper_bound lands after equal times, so steps that start together keep their order of
    // adding.
    const auto after =
        std::upper_bound(_steps.begin(), _steps.end(), step.at, [](double at, const Step& s) { return at < s.at; });
    _steps.insert(after, std::move(step));
}

double SequenceTweener::LocalTime(const LoopPoint& point) const {
    if (GetEase() == Ease::Linear) return point.time;
    const float eased = Evaluate(GetEase(), static_cast<float>(point.fraction));
    // The clock cannot leave the timeline, even with an overshooting ease. With InQuad, halfway
    // through 4 seconds reads as 1 second.
    return std::clamp(static_cast<double>(eased), 0.0, 1.0) * Duration();
}

void SequenceTweener::Render(double from, double to) {
    const bool entering = from < 0.0;
    const LoopPoint first = Locate(entering ? 0.0 : from);
    const LoopPoint last = Locate(to);
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    const double length = Duration();
    for (long long loop = first.loop; loop <= last.loop && !IsKilled(); ++loop) {
        const bool back = yoyo && loop % 2 == 1;
        double start = back ? length : 0.0;
        // A Yoyo turn continues from a point already visited, so callbacks there must not fire
        // again.
        bool fresh = !yoyo;
        if (loop == first.loop) {
            start = LocalTime(first);
            fresh = entering;
        } else if (!yoyo) {
            RenderStart();
        }
        const double end = loop == last.loop ? LocalTime(last) : (back ? 0.0 : length);
        Move(start, end, fresh);
    }
}

void SequenceTweener::Move(double from, double to, bool entering) {
    if (to >= from) {
        for (std::size_t i = 0; i < _steps.size() && !IsKilled(); ++i) {
            Step& step = _steps[i];
            if (step.at > to) break;
            if (!step.tween) {
                // Excluding `from` makes adjoining moves fire a callback once: 1 to 2 raises the
                // one at 2, 2 to 3 does not.
                if (step.at > from || (entering && step.at == from)) Raise(step.callback);
                continue;
            }
            if (!entering && step.at + step.tween->FullDuration() <= from) continue;
            step.tween->Goto(to - step.at);
        }
        return;
    }
    // Going back runs in reverse order, so where steps share a property the earliest one writes
    // last.
    for (std::size_t i = _steps.size(); i-- > 0 && !IsKilled();) {
        Step& step = _steps[i];
        if (step.at >= from) continue;
        if (!step.tween) {
            if (step.at >= to) Raise(step.callback);
            continue;
        }
        if (step.at + step.tween->FullDuration() <= to) continue;
        step.tween->Goto(to - step.at);
    }
}

void SequenceTweener::RenderStart() {
    // Reverse order here too, so a shared property ends at the first step's start value.
    for (std::size_t i = _steps.size(); i-- > 0;) {
        Step& step = _steps[i];
        if (step.tween && step.tween->IsStarted()) step.tween->Rewind();
    }
}

void SequenceTweener::OnKilled() {
    for (Step& step : _steps)
        if (step.tween) step.tween->Kill();
}

}  // namespace petri
