/*
 * Fires homing rockets from trunks that take turns, and either aims the head or spins the rotator,
 * depending on the behaviour type. Shoot picks the trunk and calls SpreadShot once per projectile,
 * which builds the rocket and passes it its flight data.
 */
#include "game/modules/Launcher.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/SoundCues.h"
#include "game/enemies/Enemy.h"

namespace petri {

void Launcher::Update() {
    if (_behaviourType != BehaviourType::TurnAround) return;
    _angles.y += _degPerSecond * Time::DeltaTime();
    if (_rotator) _rotator->SetRotation(Quat::Euler(_angles));
}

void Launcher::LookOnTarget(Enemy* enemy) {
    if (_behaviourType == BehaviourType::Aim && enemy && _headTransform)
        _headTransform->LookAt(enemy->transform().Position(), Vec3::Up());
}

// At 90 degrees per second with an offset time of 0.5, wagon 2 starts 90 degrees ahead. The shift
// is added to the angle, so a second call shifts it again.
void Launcher::SetOffset(int wagonIndex) { _angles.y += _degPerSecond * _offsetTime * static_cast<float>(wagonIndex); }

void Launcher::Shoot(Vec3 shootPos, float) {
    if (_trunks.empty()) return;
    const Transform* trunk = _trunks[static_cast<std::size_t>(_currentTrunkNum)].Get();
    const Vec3 barrelPosition = trunk ? trunk->Position() : transform().Position();
    for (int i = 0; i < _projectilesCountOnShot; ++i) {
        StartMuzzleFlash(_currentTrunkNum);
        SpreadShot(shootPos, barrelPosition, true);
    }
    _currentTrunkNum = (_currentTrunkNum + 1) % static_cast<int>(_trunks.size());
    SoundCues::Raise(_shotSound);
}

// The aim point and spread flag go unused: a rocket leaves along the head's heading and relies on
// its target to steer.
void Launcher::SpreadShot(Vec3, Vec3 gunBarrelPos, bool) {
    if (!_rocketPrefab) return;
    const Transform& head = _headTransform ? *_headTransform : transform();
    const Vec3 forward = head.Forward();
    const Vec3 level{forward.x, 0.0f, forward.z};
    // A head pointing straight up or down has no level heading, which would leave LookRotation
    // without a direction.
    const Quat rotation = level == Vec3::Zero() ? Quat::Identity() : Quat::LookRotation(level, Vec3::Up());
    Rocket& rocket = Instantiate(*_rocketPrefab);
    rocket.transform().SetPositionAndRotation({gunBarrelPos.x, transform().Position().y, gunBarrelPos.z}, rotation);
    Rocket::Data data;
    data.damage = _damage;
    data.speed = _projectileSpeed;
    data.turnSpeed = _rocketTurnSpeed;
    data.turnSpeedAcceleration = _rocketTurnSpeedAcceleration;
    data.pushForce = _projectilePushForce;
    // A radius of 0 stands for no explosion, whatever radius is set.
    data.explosionRadius = _hasExplosion ? _explosionRadius : 0.0f;
    data.target = _lastEnemy ? &_lastEnemy->transform() : nullptr;
    data.lifeTime = _rocketLifetime;
    rocket.Init(data);
}

}  // namespace petri
