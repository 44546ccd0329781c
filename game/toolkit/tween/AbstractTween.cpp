/*
 * Runs a tween's life cycle: Execute checks the interruption guard, rewinds the old run, resets
 * the value if asked, raises onStart and starts the tween that CreateTween builds. The handle in
 * currTween is what Stop, Pause and Kill act on.
 */
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

void AbstractTween::Awake() {
    if (overrideValueOnStart) ResetValue(true);
}

void AbstractTween::OnEnable() {
    if (executeOnEnable) Execute(true);
}

// The completion callback captures this, so the tween must not outlive the component.
void AbstractTween::OnDestroy() { Kill(); }

// A copy runs no tween of its own yet.
void AbstractTween::OnCloned(const CloneMap&) { currTween = {}; }

void AbstractTween::Execute(bool straight) {
    if (IsRunning() && !canBeInterrupted) return;
    Stop();
    _isCompleted = false;
    // A straight run starts from the start value, a backward one from the end value; without the
    // reset, the property stays where it is.
    if (overrideValueOnExecute) ResetValue(straight);
    onStart.Invoke();
    Run(straight);
}

void AbstractTween::Run(bool straight) {
    // The rewound tween is let go rather than left paused for ever.
    currTween.Kill();
    currTween = Configure(CreateTween(straight));
}

TweenHandle AbstractTween::Configure(TweenHandle tween, bool completes) {
    tween.SetEase(easeType).SetLoops(loopCount, loopType).SetUpdate(ignoreTimeScale).SetDelay(delay);
    if (completes) tween.OnComplete([this] { OnCompleted(); });
    return tween;
}

void AbstractTween::Stop() { currTween.Rewind(); }

void AbstractTween::Kill() { currTween.Kill(); }

void AbstractTween::Pause() { currTween.Pause(); }

void AbstractTween::OnCompleted() {
    // Cleared before the event, so a handler that calls Execute again keeps its new handle.
    currTween = {};
    _isCompleted = true;
    onComplete.Invoke();
}

}  // namespace petri
