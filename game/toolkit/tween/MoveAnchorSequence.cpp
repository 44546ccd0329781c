/*
 * Plays an anchored move inside a sequence of its own. Run replaces the previous sequence with a
 * pause followed by the tween from CreateTween, and its completion reaches OnCompleted. Placing
 * and moving are borrowed from the static helpers of MoveAnchoredTween.
 */
#include "game/toolkit/tween/MoveAnchorSequence.h"

#include "engine/tween/Tween.h"
#include "game/toolkit/tween/MoveAnchoredTween.h"

namespace petri {

void MoveAnchorSequence::ResetValue(bool straight) {
    MoveAnchoredTween::Place(Target(), straight ? startPosition : endPosition);
}

TweenHandle MoveAnchorSequence::CreateTween(bool straight) {
    return MoveAnchoredTween::AnchorMove(Target(), straight ? endPosition : startPosition, duration).SetDelay(delay);
}

void MoveAnchorSequence::Run(bool straight) {
    sequence.Kill();
    sequence = Tween::Sequence().AppendInterval(delay);
    // A target that is not a rectangle yields an empty handle, and the sequence then holds just
    // the pause.
    if (const TweenHandle move = CreateTween(straight)) sequence.Append(move);
    sequence.SetEase(easeType).SetLoops(loopCount, loopType).SetUpdate(ignoreTimeScale).OnComplete([this] {
        OnCompleted();
    });
}

void MoveAnchorSequence::OnDestroy() {
    AbstractTween::OnDestroy();
    sequence.Kill();
}

void MoveAnchorSequence::OnCloned(const CloneMap& map) {
    FieldComponent::OnCloned(map);
    // The clone starts without a sequence, so its Stop and Run leave the source's alone.
    sequence = {};
}

}  // namespace petri
