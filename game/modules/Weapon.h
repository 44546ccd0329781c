#pragma once
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/modules/WagonModule.h"

namespace petri {

class Enemy;

// An aimed module: every step it looks for the nearest enemy in its range ring, turns toward it and
// fires salvos, one shot per entry of the delay list (a single shot when the list is empty), then
// reloads. A salvo once started runs to its end at the last aim point.
class Weapon : public WagonModule {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_damage", _damage);
        v("_trunks", _trunks);
        v("_aimDistance", _aimDistance);
        v("_shootingDistance", _shootingDistance);
        v("_notShootingDistance", _notShootingDistance);
        v("_shootsDelay", _shootsDelay);
    }

    void Tick() override;

    virtual void LookOnTarget(Enemy* closestEnemy) = 0;
    virtual void LookOnTarget(Vec3 /*position*/) {}
    // reloadTime: the delay of this shot, or the reload time for an undelayed one.
    virtual void Shoot(Vec3 shootPos, float reloadTime) = 0;

    Vec3 ShootPos() const { return _shootPos; }
    int ShootCount() const { return _shootCount; }

protected:
    float _damage = 10.0f;
    std::vector<Ref<Transform>> _trunks;
    float _aimDistance = 70.0f;
    float _shootingDistance = 50.0f;
    float _notShootingDistance = 0.0f;
    std::vector<float> _shootsDelay;
    // Far outside every shooting distance, so nothing fires before a first target is seen.
    Vec3 _shootPos{0.0f, 0.0f, 1000.0f};
    Ref<Enemy> _lastEnemy;
    int _shootCount = 0;
    float _lastDelayTime = 0.0f;

private:
    void CheckClosetsEnemy(float time);
    bool CanShoot(float time, const Enemy* closestEnemy) const;
};

}  // namespace petri
