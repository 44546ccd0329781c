#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SoundCue.h"
#include "game/modules/Weapon.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectData.h"
#include "game/toolkit/tween/MoveTween.h"

namespace petri {

// The gun of turret and shotgun wagons. Each shot leaves one trunk (they take turns), hits at once
// with one ray per projectile and sends a pooled bullet after each ray; barrels kick back.
class RangedWeapon : public FieldComponent<RangedWeapon, Weapon> {
public:
    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("_headTransform", _headTransform);
        v("_bullet", _bullet);
        v("_muzzles", _muzzles);
        v("_gunBarrels", _gunBarrels);
        v("_tweenGunBarrels", _tweenGunBarrels);
        v("_gunRecoil", _gunRecoil);
        v("_maxSpreadAngle", _maxSpreadAngle);
        v("_projectileSpeed", _projectileSpeed);
        v("_projectileLeftTime", _projectileLeftTime);
        v("_projectilePushForce", _projectilePushForce);
        v("_projectilesCountOnShot", _projectilesCountOnShot);
        v("_firstBulletIgnoresSpread", _firstBulletIgnoresSpread);
        v("_shotSound", _shotSound);
        v.Inject(pool);
    }

    using Weapon::LookOnTarget;
    void LookOnTarget(Enemy* enemy) override;
    void Shoot(Vec3 shootPos, float reloadTime) override;

    void StartMuzzleFlash(int num);
    // One ray and one bullet toward shootPos, off by the spread unless ignoreSpread.
    virtual void SpreadShot(Vec3 shootPos, Vec3 gunBarrelPos, bool ignoreSpread);
    // Out and back over reloadTime.
    void BarrelGunRecoil(int num, float reloadTime);
    // A random offset on x and z within the spread; zero when ignoreSpread.
    Vec3 GetSpread(bool ignoreSpread) const;

    int CurrentTrunkNum() const { return _currentTrunkNum; }

    ObjectPoolController* pool = nullptr;

protected:
    Ref<Transform> _headTransform;
    const PoolableObjectData* _bullet = nullptr;
    std::vector<Ref<ParticleSystem>> _muzzles;
    std::vector<Ref<Transform>> _gunBarrels;
    std::vector<Ref<MoveTween>> _tweenGunBarrels;
    float _gunRecoil = 0.3f;
    // Half-width in world units of the offset added to the aim point, not an angle.
    float _maxSpreadAngle = 0.0f;
    float _projectileSpeed = 20.0f;
    float _projectileLeftTime = 1.0f;
    float _projectilePushForce = 2.0f;
    int _projectilesCountOnShot = 1;
    bool _firstBulletIgnoresSpread = false;
    // The weapon family's sound, once per shot however many projectiles it sends.
    SoundCue _shotSound = SoundCue::ShotGun;
    int _currentTrunkNum = 0;
};

}  // namespace petri
