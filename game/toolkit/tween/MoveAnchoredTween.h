#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

class RectTransform;

// Moves the anchored position of `Target`, an interface rectangle, between two positions.
class MoveAnchoredTween : public FieldComponent<MoveAnchoredTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startPosition", startPosition);
        v("endPosition", endPosition);
    }

    Vec2 startPosition;
    Vec2 endPosition;

    void SetValue(Vec2 value, bool isStart) { (isStart ? startPosition : endPosition) = value; }
    void ResetValue(bool straight) override { Place(Target(), straight ? startPosition : endPosition); }

    // A tween of a rectangle's anchored position; none (logged) when the transform is not a rectangle.
    static TweenHandle AnchorMove(Transform& target, Vec2 to, float duration);
    // Puts a rectangle at an anchored position; any other transform stays.
    static void Place(Transform& target, Vec2 position);

protected:
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri
