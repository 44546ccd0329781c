/*
 * Flies a pooled bullet along a straight line for a limited time. Fire takes it from the pool and
 * Init sets up the flight; FixedUpdate then moves it until the timer runs out or the target is
 * near, and ReturnToPool hands it back. An empty timer marks a bullet that is not flying.
 */
#include "game/modules/Bullet.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/toolkit/pool/PoolableObjectData.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {

void Bullet::Fire(ObjectPoolController& pool, const PoolableObjectData& data, Vec3 position, float speed,
                  Collider* hitCollider, Vec3 shootDir, float leftTime) {
    GameObject& bullet = pool.GetObject(data, position, true, Vec3::Zero(), false, true);
    if (auto* flight = bullet.GetComponent<Bullet>()) flight->Init(pool, speed, hitCollider, shootDir, leftTime);
}

void Bullet::Init(ObjectPoolController& pool, float speed, Collider* hitCollider, Vec3 shootDir, float leftTime) {
    _pool = &pool;
    _speed = speed;
    _hitCollider = hitCollider;
    _shootDir = shootDir;
    _timer.emplace(leftTime);
}

void Bullet::FixedUpdate() {
    if (!_timer || _timer->Tick(Time::DeltaTime())) {
        ReturnToPool();
        return;
    }
    // A zero vector gives no direction to look along; the timer above still ends such a bullet.
    if (_shootDir == Vec3::Zero()) return;
    Transform& self = transform();
    self.SetRotation(Quat::LookRotation(_shootDir, Vec3::Up()));
    self.SetPosition(self.Position() + _shootDir * (_speed * Time::DeltaTime()));
    // The limit of 2 is squared, so arrival means about 1.41 units away. If the collider is gone,
    // only the timer ends the flight.
    if (_hitCollider && (_hitCollider->transform().Position() - self.Position()).SqrMagnitude() <= kArrivalSqrDistance)
        ReturnToPool();
}

void Bullet::ReturnToPool() {
    _timer.reset();
    if (_pool)
        _pool->ReturnObject(gameObject());
    else
        gameObject().SetActive(false);
}

}  // namespace petri
