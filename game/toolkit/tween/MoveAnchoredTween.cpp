/*
 * Moves or places a rectangle by its anchored position. Both static helpers take a plain Transform
 * and cast it at run time, which lets MoveAnchorSequence share them; CreateTween just picks the
 * position to head for.
 */
#include "game/toolkit/tween/MoveAnchoredTween.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace petri {

TweenHandle MoveAnchoredTween::AnchorMove(Transform& target, Vec2 to, float duration) {
    auto* rect = dynamic_cast<RectTransform*>(&target);
    if (!rect) {
        Log::Warning("\"{}\" is not an interface rectangle to move by its anchors.", target.gameObject().Name());
        return {};
    }
    // Both lambdas hold the raw rectangle pointer, so the rectangle must be alive whenever the
    // tween calls them.
    return Tween::To(
        *rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, to,
        duration);
}

void MoveAnchoredTween::Place(Transform& target, Vec2 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&target)) rect->SetAnchoredPosition(position);
}

TweenHandle MoveAnchoredTween::CreateTween(bool straight) {
    return AnchorMove(Target(), straight ? endPosition : startPosition, duration);
}

}  // namespace petri
