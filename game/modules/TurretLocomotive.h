#pragma once
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectData.h"
#include "game/train/Locomotive.h"

namespace petri {

// The Gatling locomotive: a gun on its roof sweeps from side to side and fires along its line
// whenever an enemy stands in it, hurting every enemy in the line at once.
class TurretLocomotive : public FieldComponent<TurretLocomotive, Locomotive> {
public:
    template <class V>
    void Fields(V& v) {
        Locomotive::Fields(v);
        v("_bullet", _bullet);
        v("_gun", _gun);
        v("_bulletPos", _bulletPos);
        v("_bulletRaduis", _bulletRaduis);
        v("_rotationDuration", _rotationDuration);
        v("_projectileSpeed", _projectileSpeed);
        v("_projectileLeftTime", _projectileLeftTime);
        v("_projectilePushForce", _projectilePushForce);
        v("_muzzles", _muzzles);
        v("_maxAngle", _maxAngle);
        v("_attackSpeed", _attackSpeed);
        v("_attackCheckCooldown", _attackCheckCooldown);
        v("_damage", _damage);
        v.Inject(pool);
    }

    void OnEnable() override;
    void Start() override;

    void ConfirmUpgrade(UpgradeType type, float value) override;
    // For display copies: no sweep.
    void TurnOffAnimations() { _disableAnimation = true; }
    void StartMuzzleFlash(int num);

    float AttackSpeed() const { return _attackSpeed; }

    ObjectPoolController* pool = nullptr;

private:
    void RestartShooting();
    Routine ShootingCoroutine();
    // Damages and pushes every enemy in the swept line of fire; false when there was none.
    bool FireAlongGun();
    void SendBullet();
    void RotationAnim();

    const PoolableObjectData* _bullet = nullptr;
    Ref<Transform> _gun;
    Ref<Transform> _bulletPos;
    float _bulletRaduis = 1.0f;
    float _rotationDuration = 1.0f;
    float _projectileSpeed = 55.0f;
    float _projectileLeftTime = 1.0f;
    float _projectilePushForce = 0.1f;
    std::vector<Ref<ParticleSystem>> _muzzles;
    // Full width of the sweep, in degrees.
    float _maxAngle = 30.0f;
    // Shots per second.
    float _attackSpeed = 1.0f;
    float _attackCheckCooldown = 0.1f;
    float _damage = 1.0f;
    RoutineHandle _shootingCoroutine;
    bool _disableAnimation = false;
};

}  // namespace petri
