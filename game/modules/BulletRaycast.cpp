#include "game/modules/BulletRaycast.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyDamageable.h"
#include "game/enemies/EnemySearch.h"

namespace petri {

namespace {

template <class Accepts>
Enemy* NearestInRing(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, float minRange, Accepts accepts) {
    const float max = maxRange * maxRange;
    const float min = minRange * minRange;
    Enemy* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Enemy* enemy : enemies) {
        if (enemy->IsRecruited() || !accepts(*enemy)) continue;
        const float distance = (enemy->GetClosestPointToTarget(position) - position).SqrMagnitude();
        if (distance < min || distance > max) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, const Enemy* self) {
    return FirstEnemyInRange(enemies, position, maxRange, [self](const Enemy* enemy) { return enemy == self; });
}

Enemy* BulletRaycast::ClosestEnemyNotRecruited(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                               const Enemy* self) {
    return ClosestEnemy(enemies, position, maxRange, self);
}

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                   const std::vector<Enemy*>& self) {
    return FirstEnemyInRange(enemies, position, maxRange, [&self](Enemy* enemy) {
        return std::find(self.begin(), self.end(), enemy) != self.end();
    });
}

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, float minRange) {
    return NearestInRing(enemies, position, maxRange, minRange, [](const Enemy&) { return true; });
}

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                   const std::vector<EnemyType>& types, float minRange) {
    return NearestInRing(enemies, position, maxRange, minRange, [&types](const Enemy& enemy) {
        return std::find(types.begin(), types.end(), enemy.Type()) != types.end();
    });
}

Collider* BulletRaycast::Shoot(Transform& target, Vec3 shootDirection, float damage, float pushForce) {
    RaycastHit hit;
    if (!Physics::Raycast(target.Position(), shootDirection, hit, Mathf::Infinity, kEnemyLayerMask)) return nullptr;
    if (!hit.collider) return nullptr;
    auto* damageable = hit.collider->gameObject().GetComponent<EnemyDamageable>();
    if (!damageable) return nullptr;
    const Ref<Transform> shooter(target);
    damageable->TakeDamage(damage);
    if (!shooter) return nullptr;
    damageable->Push(shooter->Position(), pushForce);
    return hit.collider;
}

}  // namespace petri
