/*
 * Runs a push as a routine that moves the enemy in equal steps, beside a tween that spins it for
 * the same time. A new push replaces both.
 */
#include "game/enemies/EnemyPushComponent.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/enemies/Enemy.h"

namespace petri {

namespace {
// Float drift in the step sum must not add a step to the push.
constexpr double kTimeTolerance = 1e-4;
}  // namespace

void EnemyPushComponent::Awake() {
    if (!enemy) enemy = gameObject().GetComponentInParent<Enemy>();
    if (!enemy) Destroy(*this);
}

void EnemyPushComponent::Push(Vec3 target, float pushForce) {
    if (!gameObject().ActiveInHierarchy() || !enemy) return;
    _rotateTweener.Kill();
    const int side = Random::Range(0, 2);
    const Vec3 away = (enemy->transform().Position() - target).Normalized();
    if (push.IsRunning()) StopRoutine(push);
    // Height is dropped after normalising, so a source above or below gives a shorter slide than
    // pushForce.
    push = StartRoutine(PushMotion({away.x * pushForce, 0, away.z * pushForce}, _collisionPushForceTime));
    const float spin = (side == 0 ? -1.0f : 1.0f) * _pushRotate;
    _rotateTweener = Tween::Rotate(enemy->transform(), Vec3{0, spin, 0}, _collisionPushForceTime, RotateMode::LocalAxisAdd);
}

Routine EnemyPushComponent::PushMotion(Vec3 translation, float duration) {
    double elapsed = 0;
    const double step = Time::kFixedDeltaTime;
    const double speed = duration > 0 ? translation.Magnitude() / duration : 0.0;
    // A push of 3 units over 2 seconds has speed 1.5, scaled here to one physics step.
    Vec3 stepMove = translation.Normalized() * static_cast<float>(speed * step);
    while (elapsed + kTimeTolerance < duration) {
        co_await NextFixedStep();
        elapsed += step;
        Vec3 turned;
        if (enemy && !enemy->TryMove(stepMove, turned)) stepMove = turned;
    }
    // Cleared before the event, so listeners see IsPushing as false and can start another push.
    push = {};
    EnemyPushedEnd.Invoke();
}

}  // namespace petri
