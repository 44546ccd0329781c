/*
 * Reads, places and tweens the target's position, with useLocalSpace choosing the same space for
 * all three.
 */
#include "game/toolkit/tween/MoveTween.h"

#include "engine/tween/Tween.h"

namespace petri {

void MoveTween::Awake() {
    AbstractTween::Awake();
    // Replaces the authored start with where the target stands now, so ResetValue(true) and a
    // backward tween both lead back there.
    if (setCurrentAsStart) startPosition = Current();
}

Vec3 MoveTween::Current() const { return useLocalSpace ? Target().LocalPosition() : Target().Position(); }

void MoveTween::ResetValue(bool straight) {
    const Vec3 value = straight ? startPosition : endPosition;
    if (useLocalSpace)
        Target().SetLocalPosition(value);
    else
        Target().SetPosition(value);
}

TweenHandle MoveTween::CreateTween(bool straight) {
    const Vec3 to = straight ? endPosition : startPosition;
    return useLocalSpace ? Tween::LocalMove(Target(), to, duration) : Tween::Move(Target(), to, duration);
}

}  // namespace petri
