/*
 * Drives a move, a rotation and a scale as three parallel tweens toward one marker. The move lives
 * in the base's currTween and the other two in handles of this class, so Stop, Kill, Pause and
 * IsRunning are overridden to cover all three. Run ends the old tweens before it starts new ones.
 */
#include "game/toolkit/tween/TransformTween.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace petri {

void TransformTween::ResetValue(bool straight) {
    const Transform* marker = (straight ? start : end).Get();
    // Without a marker for this direction the transform stays as it is.
    if (!marker) return;
    if (needMove) transform().SetPosition(marker->Position());
    if (needRotate) transform().SetRotation(marker->Rotation());
    if (needScale) transform().SetLocalScale(marker->LocalScale());
}

bool TransformTween::IsRunning() const {
    // One tween still playing is enough to count as running.
    return currTween.IsPlaying() || rotationTween.IsPlaying() || scaleTween.IsPlaying();
}

void TransformTween::Run(bool straight) {
    // Killing comes before the marker check, so a run that finds no marker still ends the previous
    // one.
    for (TweenHandle* tween : {&currTween, &rotationTween, &scaleTween}) tween->Kill();
    const Transform* marker = (straight ? end : start).Get();
    if (!marker) {
        Log::Warning("The transform tween of \"{}\" has no marker to go to.", gameObject().Name());
        return;
    }
    // CreateTween dereferences the marker unchecked and relies on the test above.
    currTween = Configure(CreateTween(straight));
    rotationTween =
        Configure(Tween::Rotate(transform(), marker->EulerAngles(), duration, RotateMode::FastBeyond360), false);
    scaleTween = Configure(Tween::Scale(transform(), marker->LocalScale(), duration), false);
}

// Forward to the end marker's local position, backward to the start marker's world position.
TweenHandle TransformTween::CreateTween(bool straight) {
    return Tween::LocalMove(transform(), straight ? end->LocalPosition() : start->Position(), duration);
}

void TransformTween::Stop() {
    for (TweenHandle* tween : {&currTween, &rotationTween, &scaleTween}) tween->Rewind();
}

void TransformTween::Kill() {
    for (TweenHandle* tween : {&currTween, &rotationTween, &scaleTween}) tween->Kill();
}

void TransformTween::Pause() {
    for (TweenHandle* tween : {&currTween, &rotationTween, &scaleTween}) tween->Pause();
}

void TransformTween::OnCompleted() {
    // Both handles are emptied before the base reacts to the completion, so a new run started from
    // there does not find the finished tweens in them.
    rotationTween = {};
    scaleTween = {};
    AbstractTween::OnCompleted();
}

void TransformTween::OnCloned(const CloneMap& map) {
    FieldComponent::OnCloned(map);
    // The clone must not steer the rotation and scale tweens of its source.
    rotationTween = {};
    scaleTween = {};
}

}  // namespace petri
