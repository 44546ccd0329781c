/*
 * Holds the two positions and the options of a move, and hands them to a field visitor after the
 * base's own fields. The accessors write the same members that ResetValue and CreateTween read, so
 * a new value counts from the next reset or the next tween built.
 */
#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Moves `Target` between two positions, local (the default) or in the world.
class MoveTween : public FieldComponent<MoveTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startPosition", startPosition);
        v("endPosition", endPosition);
        v("setCurrentAsStart", setCurrentAsStart);
        v("useLocalSpace", useLocalSpace);
    }

    Vec3 startPosition;
    Vec3 endPosition;
    // When set, Awake overwrites startPosition, and an authored start has no effect.
    bool setCurrentAsStart = false;
    // Both positions are read in this space; switching it does not convert them.
    bool useLocalSpace = true;

    Vec3 StartPosition() const { return startPosition; }
    void SetStartPosition(Vec3 position) { startPosition = position; }
    Vec3 EndPosition() const { return endPosition; }
    void SetEndPosition(Vec3 position) { endPosition = position; }
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    void SetValue(Vec3 value, bool isStart) { (isStart ? startPosition : endPosition) = value; }

    void Awake() override;
    void ResetValue(bool straight) override;

protected:
    TweenHandle CreateTween(bool straight) override;

private:
    Vec3 Current() const;
};

}  // namespace petri
