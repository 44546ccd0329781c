#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/modules/FreezeBomb.h"
#include "game/modules/Weapon.h"

namespace petri {

// An aimed thrower: on the weapon cadence it throws a freeze bomb at its target's feet along two
// designer curves, and the bomb arms itself once it lies.
class Freezer : public FieldComponent<Freezer, Weapon> {
public:
    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("_bombPrefab", _bombPrefab);
        v("_turretHead", _turretHead);
        v("_bombSpawnPoint", _bombSpawnPoint);
        v("throwingCurveY", throwingCurveY);
        v("throwingCurveXZ", throwingCurveXZ);
        v("throwingDuration", throwingDuration);
        v("_detonateRadius", _detonateRadius);
        v("_explosionRadius", _explosionRadius);
        v("_freezeDuration", _freezeDuration);
        v("_frozenOutlineColor", _frozenOutlineColor);
    }

    // Entering the game postpones the next throw by a full reload.
    void ChangeState(GameState state) override;
    using Weapon::LookOnTarget;
    void LookOnTarget(Enemy* enemy) override;
    void Shoot(Vec3 shootPos, float reloadTime) override;

    AnimationCurve throwingCurveY;
    AnimationCurve throwingCurveXZ;
    float throwingDuration = 1.0f;

private:
    Routine ThrowBomb(Ref<BaseBomb> bomb, Vec3 targetPosition);

    Ref<FreezeBomb> _bombPrefab;
    Ref<Transform> _turretHead;
    Ref<Transform> _bombSpawnPoint;
    float _detonateRadius = 3.0f;
    float _explosionRadius = 5.0f;
    float _freezeDuration = 3.0f;
    Color _frozenOutlineColor = Color::White();
};

}  // namespace petri
