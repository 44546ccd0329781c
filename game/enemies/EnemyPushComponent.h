#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace petri {

class Enemy;

// A knock-back: slides the enemy away from the push's source over a fixed time, one step per
// physics step through the enemy's push step (which turns it off the walls), spinning it meanwhile.
class EnemyPushComponent : public FieldComponent<EnemyPushComponent> {
public:
    template <class V>
    void Fields(V& v) {
        v("_collisionPushForceTime", _collisionPushForceTime);
        v("_pushRotate", _pushRotate);
        v("enemy", enemy);
    }

    // Takes the enemy on this object or the nearest above it; with none, removes itself.
    void Awake() override;

    // Moves the enemy pushForce world units away from target.
    void Push(Vec3 target, float pushForce);
    bool IsPushing() const { return push.IsRunning(); }

    // Raised when a push has run its full time.
    Event<> EnemyPushedEnd;
    Ref<Enemy> enemy;

private:
    Routine PushMotion(Vec3 translation, float duration);

    float _collisionPushForceTime = 2.0f;
    float _pushRotate = 190.0f;
    TweenHandle _rotateTweener;
    RoutineHandle push;
};

}  // namespace petri
