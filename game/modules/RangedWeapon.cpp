/*
 * Fires a gun whose hits are decided by rays at the moment of the shot, with bullets sent after
 * them. Shoot takes the current trunk and, for each projectile, plays the flash, kicks the barrel
 * and calls SpreadShot, then moves on to the next trunk.
 */
#include "game/modules/RangedWeapon.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundCues.h"
#include "game/enemies/Enemy.h"
#include "game/modules/Bullet.h"
#include "game/modules/MuzzleFlash.h"
#include "game/modules/BulletRaycast.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {

namespace {

// Lets trunks share a barrel when there are fewer barrels: index 3 in a list of 2 gives item 1.
// The list must not be empty, as the upper bound would then be -1.
template <class T>
const T& Clamped(const std::vector<T>& items, int index) {
    return items[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items.size()) - 1))];
}

}  // namespace

void RangedWeapon::LookOnTarget(Enemy* enemy) {
    if (enemy && _headTransform) _headTransform->LookAt(enemy->transform().Position(), Vec3::Up());
}

void RangedWeapon::Shoot(Vec3 shootPos, float reloadTime) {
    if (_trunks.empty()) return;
    const Transform* trunk = _trunks[static_cast<std::size_t>(_currentTrunkNum)].Get();
    const Vec3 barrelPosition = trunk ? trunk->Position() : transform().Position();
    for (int i = 0; i < _projectilesCountOnShot; ++i) {
        StartMuzzleFlash(_currentTrunkNum);
        BarrelGunRecoil(_currentTrunkNum, reloadTime);
        SpreadShot(shootPos, barrelPosition, i == 0 && _firstBulletIgnoresSpread);
    }
    // Wraps round: with 3 trunks the order is 0, 1, 2, 0.
    _currentTrunkNum = (_currentTrunkNum + 1) % static_cast<int>(_trunks.size());
    SoundCues::Raise(_shotSound);
}

void RangedWeapon::StartMuzzleFlash(int num) { PlayMuzzleFlash(_muzzles, num); }

Vec3 RangedWeapon::GetSpread(bool ignoreSpread) const {
    if (ignoreSpread) return Vec3::Zero();
    const float x = Random::Range(-_maxSpreadAngle, _maxSpreadAngle);
    const float z = Random::Range(-_maxSpreadAngle, _maxSpreadAngle);
    return {x, 0.0f, z};
}

void RangedWeapon::SpreadShot(Vec3 shootPos, Vec3 gunBarrelPos, bool ignoreSpread) {
    const Vec3 weaponPosition = transform().Position();
    // The ray starts from the weapon's centre rather than the barrel, and the spread shifts the
    // aim point, so the same spread bends close shots more than distant ones.
    const Vec3 direction = (shootPos + GetSpread(ignoreSpread) - weaponPosition).Normalized();
    // Cast before the bullet checks, so a gun without bullet data or pool still fires its ray.
    Collider* hit = BulletRaycast::Shoot(transform(), direction, _damage, _projectilePushForce);
    if (!_bullet) {
        Log::Error("{} has no bullet data", gameObject().Name());
        return;
    }
    if (!pool) return;
    // The bullet starts at the barrel on x and z but at the weapon's height, level with the ray's
    // origin.
    Bullet::Fire(*pool, *_bullet, {gunBarrelPos.x, weaponPosition.y, gunBarrelPos.z}, _projectileSpeed, hit, direction,
                 _projectileLeftTime);
}

void RangedWeapon::BarrelGunRecoil(int num, float reloadTime) {
    const Vec3 kick = Vec3{0.0f, 0.0f, -1.0f} * _gunRecoil;
    if (!_gunBarrels.empty()) {
        Transform* barrel = Clamped(_gunBarrels, num).Get();
        if (!barrel) return;
        // A kick still running is finished first: layered kicks would creep the barrel back for good.
        Tween::Kill(*barrel, true);
        // Two half-length loops fill the reload: a reload of 0.5 seconds gives 0.25 out and 0.25
        // back.
        Tween::LocalMove(*barrel, barrel->LocalPosition() + kick, reloadTime / 2.0f).SetLoops(2, LoopType::Yoyo);
        return;
    }
    if (_tweenGunBarrels.empty()) return;
    MoveTween* tween = Clamped(_tweenGunBarrels, num).Get();
    if (!tween) return;
    tween->Stop();
    tween->SetDuration(reloadTime / 2.0f);
    // Measured from the stored start position, not the current one, so repeated kicks don't add
    // up.
    tween->SetEndPosition(tween->StartPosition() + kick);
    tween->Execute(true);
}

}  // namespace petri
