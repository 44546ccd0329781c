#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Ref.h"

namespace petri {

class Enemy;

// The solid collider that feels the arena walls, on a child with a rigidbody of its own so that its
// contacts stay apart from the enemy's trigger: a wagon touching both is attacked once. Hands its
// collisions to the enemy.
class EnemyWallSensor : public FieldComponent<EnemyWallSensor>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v("enemy", enemy);
    }

    // Takes the nearest enemy up the parent chain when none is set.
    void Awake() override;
    ContactHearing Hearing() const override { return {kCollisionEnter}; }
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Enemy> enemy;
};

}  // namespace petri
