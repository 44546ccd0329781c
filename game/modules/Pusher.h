#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/FieldComponent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "game/modules/Glover.h"
#include "game/modules/Weapon.h"

namespace petri {

// A fist on an arm: on the weapon cadence the arm turns to the target and shoots out and back, and
// the fist hurts what it touches on the way. Between punches the arm keeps facing its first target.
class Pusher : public FieldComponent<Pusher, Weapon> {
public:
    static constexpr const char* kPunchState = "Punch";
    // Out, and the same again back.
    static constexpr float kPunchHalfSeconds = 0.3f;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("_animator", _animator);
        v("_headTransform", _headTransform);
        v("_glover", _glover);
        v("_attackSpeed", _attackSpeed);
        v("_extraPunchDistance", _extraPunchDistance);
        v("_pushForceOnCollision", _pushForceOnCollision);
        v("_hitCooldown", _hitCooldown);
        v("_collider", _collider);
    }

    void Init(const EnemyIndex& enemies, petri::Wagon& wagon) override;
    using Weapon::LookOnTarget;
    void LookOnTarget(Enemy* enemy) override;
    void Shoot(Vec3 shootPos, float reloadTime) override;

    Enemy* TargetEnemy() const { return _targetEnemy.Get(); }

private:
    void Punch();

    Ref<Animator> _animator;
    Ref<Transform> _headTransform;
    Ref<Glover> _glover;
    float _attackSpeed = 1.0f;
    float _extraPunchDistance = 2.0f;
    float _pushForceOnCollision = 0.0f;
    float _hitCooldown = 0.1f;
    Ref<Collider> _collider;
    Ref<Enemy> _targetEnemy;
};

}  // namespace petri
