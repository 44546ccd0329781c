#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/enemies/Damageable.h"
#include "game/enemies/Enemy.h"

namespace petri {

// Sits on the collider that weapons and other enemies touch, and hands every hit to its enemy.
class EnemyDamageable : public FieldComponent<EnemyDamageable, Damageable> {
public:
    template <class V>
    void Fields(V& v) {
        v("enemy", enemy);
    }

    void TakeDamage(float damage) override {
        if (enemy) enemy->TakeDamage(damage);
    }
    void TakeExtraDamage(float damage) override {
        if (enemy) enemy->TakeExtraDamage(damage);
    }
    void Push(Vec3 target, float force) override {
        if (enemy) enemy->Push(target, force);
    }

    petri::Enemy* Enemy() const { return enemy.Get(); }

    Ref<petri::Enemy> enemy;
};

}  // namespace petri
