/*
 * Steers a projectile step by step until it touches an enemy or its lifetime runs out. Init copies
 * the launch data and starts the lifetime routine; FixedUpdate then turns and moves the rocket. A
 * valid trigger contact sets _isExploding, which ends both steering and further hits, and Explode
 * replaces the lifetime with a short delay for the effects.
 */
#include "game/modules/Rocket.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameLayers.h"
#include "game/core/SoundCues.h"
#include "game/enemies/EnemyDamageable.h"

namespace petri {

void Rocket::Init(const Data& data) {
    _speed = data.speed;
    _damage = data.damage;
    _explosionRadius = data.explosionRadius;
    _turnSpeed = data.turnSpeed;
    _turnSpeedAcceleration = data.turnSpeedAcceleration;
    _pushForce = data.pushForce;
    _target = data.target;
    if (data.target) _lastTargetPosition = data.target->Position();
    StartRoutine(DestroyRocket(data.lifeTime));
}

Routine Rocket::DestroyRocket(float lifeTime) {
    co_await WaitForSeconds(lifeTime);
    Destroy(gameObject());
}

void Rocket::FixedUpdate() {
    if (_isExploding) return;
    Transform& self = transform();
    const float step = Time::DeltaTime();
    const Quat current = self.Rotation();
    Quat desired = current;
    // The aim point is refreshed only while the target is active. An inactive one leaves the
    // rocket heading for where it was last seen; with no target at all the rotation stays as it
    // is.
    if (_target && _target->gameObject().ActiveInHierarchy()) _lastTargetPosition = _target->Position();
    if (_target) desired = Quat::LookRotation(_lastTargetPosition - self.Position(), Vec3::Up());
    // Nearly equal rotations count as angle zero, which keeps the division below away from zero.
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // Otherwise the blend is this step's share of the angle: speed 90, step 0.02 and angle 18 give
    // 1.8 / 18 = 0.1.
    const float angle = std::abs(Quat::Dot(current, desired)) > 0.999999f ? 0.0f : Quat::Angle(current, desired);
    if (angle > 0.0f && _turnSpeed > 0.0f)
        self.SetRotation(Quat::Lerp(current, desired, std::min(1.0f, _turnSpeed * step / angle)));
    self.SetPosition(self.Position() + self.Forward() * (_speed * step));
    _turnSpeed += _turnSpeedAcceleration * step;
}

ContactHearing Rocket::Hearing() const { return {kTriggerEnter, LayerBit(GameLayers::Enemy())}; }

void Rocket::OnTriggerEnter(Collider& other) {
    if (other.gameObject().Layer() != GameLayers::Enemy() || _isExploding) return;
    auto* enemy = other.gameObject().GetComponent<EnemyDamageable>();
    if (!enemy) return;
    // Set before any damage is dealt, so a second collider touched in the same step is ignored.
    _isExploding = true;
    if (_explosionRadius > 0.0f && _bomb) {
        // The bomb gets its values before it is activated, so it never runs with stale ones.
        _bomb->Damage = _damage;
        _bomb->ExplosionRadius = _explosionRadius;
        _bomb->SetDetonateRadius(_explosionRadius);
        _bomb->gameObject().SetActive(true);
    } else {
        // With no target there is no push origin: the rocket pushes along its own flight.
        const Vec3 from = _target ? _target->Position() : transform().Position();
        enemy->TakeDamage(_damage);
        enemy->Push(from, _pushForce);
        if (_exlpodeEffect) _exlpodeEffect->Play();
    }
    Explode();
}

void Rocket::Explode() {
    if (_haptic) _haptic->Activate();
    SoundCues::Raise(SoundCue::Bomb);
    if (_exlpodeModel) _exlpodeModel->SetActive(false);
    // Stops the lifetime countdown, which could otherwise destroy the rocket before its effects
    // have played out.
    StopAllRoutines();
    Destroy(gameObject(), kAfterImpactSeconds);
}

}  // namespace petri
