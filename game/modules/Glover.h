#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "game/modules/HittedEnemy.h"

namespace petri {

// The pusher's fist: it hurts every enemy it touches, each at most once per cooldown. It does not
// push; the push force is only kept.
class Glover : public FieldComponent<Glover>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v("_pushForceOnCollision", _pushForceOnCollision);
        v("_damage", _damage);
        v("_hitCooldown", _hitCooldown);
    }

    void Init(float pushForce, float damage, float hitCooldown);

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float Damage() const { return _damage; }
    float HitCooldown() const { return _hitCooldown; }
    float PushForceOnCollision() const { return _pushForceOnCollision; }
    const std::vector<HittedEnemy>& HittedEnemies() const { return _hittedEnemies; }

private:
    float _pushForceOnCollision = 0.0f;
    float _damage = 0.0f;
    float _hitCooldown = 0.1f;
    std::vector<HittedEnemy> _hittedEnemies;
};

}  // namespace petri
