#pragma once
#include <functional>

#include "engine/core/Vec3.h"
#include "engine/assets/FieldComponent.h"

namespace petri {

// Hits, at a fixed interval of frame time while the state is Game, every living enemy outside a
// square safe zone centred on the world origin. Its owner calls Init once and CheckDamageZone once
// per frame.
class DamageEnemyZoneManager : public FieldComponent<DamageEnemyZoneManager> {
public:
    // Takes an enemy's position and an offset; true when the enemy is to be hit.
    using ZoneTest = std::function<bool(Vec3 position, float offset)>;

    // The living enemies of a level; the level forwards these to its enemy pool.
    class Targets {
    public:
        virtual ~Targets() = default;
        virtual void DealDamageToEnemies(const ZoneTest& test, float damage) = 0;
        virtual void DealPercentageDamageToEnemies(const ZoneTest& test, float fraction) = 0;
    };

    DamageEnemyZoneManager() = default;
    DamageEnemyZoneManager(float damageZoneAreaValue, bool dealsPercentageDamage, float zoneAttackValue,
                           float damageInterval)
        : _damageZoneAreaValue(damageZoneAreaValue),
          _dealsPercentageDamage(dealsPercentageDamage),
          _zoneAttackValue(zoneAttackValue),
          _damageInterval(damageInterval) {}

    template <class V>
    void Fields(V& v) {
        v("_damageZoneAreaValue", _damageZoneAreaValue);
        v("_dealsPercentageDamage", _dealsPercentageDamage);
        v("_zoneAttackValue", _zoneAttackValue);
        v("_damageInterval", _damageInterval);
    }

    void Init(Targets& levelManager) { _levelManager = &levelManager; }
    // One frame of the countdown; held outside Game. An overrun carries over, one hit per call at most.
    void CheckDamageZone();
    // Outside the safe square grown by offset; the arena rectangle plays no part.
    bool InDamageZone(Vec3 position, float offset) const;

private:
    float _damageZoneAreaValue = 50;
    bool _dealsPercentageDamage = false;
    float _zoneAttackValue = 1;
    float _damageInterval = 1;
    float _lastDamageTimeLeft = 0;
    Targets* _levelManager = nullptr;
};

}  // namespace petri
