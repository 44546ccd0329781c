#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/modules/HittedEnemy.h"
#include "game/modules/WagonModule.h"

namespace petri {

// A head swung round the wagon without pause: every enemy it touches is hurt and knocked away from
// the head, each at most once per cooldown. It has no reload; equal maces swing out of step.
class Mace : public FieldComponent<Mace, WagonModule>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_rotator", _rotator);
        v("_head", _head);
        v("_degPerSecond", _degPerSecond);
        v("_damage", _damage);
        v("_pushForce", _pushForce);
        v("_hitCooldown", _hitCooldown);
    }

    void Update() override;
    void SetOffset(int wagonIndex) override;
    void Tick() override;
    void OnTriggerEnter(Collider& other) override;

    Vec3 Angles() const { return _angles; }
    const std::vector<HittedEnemy>& HittedEnemies() const { return _hittedEnemies; }

private:
    // The mace strikes on contact, never on the base cycle; the base overload stays out of reach.
    using WagonModule::Action;
    void Action(EnemyDamageable& enemy);

    Ref<Transform> _rotator;
    Ref<Transform> _head;
    float _degPerSecond = 360.0f;
    float _damage = 1.0f;
    float _pushForce = 5.0f;
    float _hitCooldown = 0.1f;
    Vec3 _angles = Vec3::Zero();
    std::vector<HittedEnemy> _hittedEnemies;
};

}  // namespace petri
