/*
 * Finds targets for guns and deals their instant hits. Each search pairs a range query, over a
 * plain list or the index, with one of the small predicates below, which says which enemies
 * qualify. Both forms use the same predicates, so a change to one reaches both. Shoot is
 * independent of the searches and works from a ray alone.
 */
#include "game/modules/BulletRaycast.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyDamageable.h"
#include "game/enemies/EnemyIndex.h"

namespace petri {

namespace {

struct Anyone {
    bool operator()(const Enemy&) const { return true; }
};

struct OfTypes {
    // Held by reference, so the predicate must not outlive the caller's list. An empty list
    // matches no enemy.
    const std::vector<EnemyType>& types;
    bool operator()(const Enemy& enemy) const {
        return std::find(types.begin(), types.end(), enemy.Type()) != types.end();
    }
};

// Matches the given enemy alone, so a search with it returns that enemy or none.
struct Itself {
    const Enemy* self;
    bool operator()(const Enemy* enemy) const { return enemy == self; }
};

struct AnyOf {
    const std::vector<Enemy*>& self;
    bool operator()(const Enemy* enemy) const { return std::find(self.begin(), self.end(), enemy) != self.end(); }
};

}  // namespace

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, const Enemy* self) {
    // maxRange is compared squared here: for a reach of 5 units pass 25, while the ring overloads
    // below take 5.
    return FirstEnemyInRange(enemies, position, maxRange, Itself{self});
}

Enemy* BulletRaycast::ClosestEnemyNotRecruited(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                               const Enemy* self) {
    // Forwards unchanged to the overload that takes a single enemy.
    return ClosestEnemy(enemies, position, maxRange, self);
}

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                   const std::vector<Enemy*>& self) {
    return FirstEnemyInRange(enemies, position, maxRange, AnyOf{self});
}

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, float minRange) {
    return NearestEnemyInRing(enemies, position, maxRange, minRange, Anyone{});
}

Enemy* BulletRaycast::ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                   const std::vector<EnemyType>& types, float minRange) {
    // A type filter narrows the candidates before the nearest is chosen, so a closer enemy of
    // another type does not block the result.
    return NearestEnemyInRing(enemies, position, maxRange, minRange, OfTypes{types});
}

Enemy* BulletRaycast::ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange, const Enemy* self) {
    return enemies.FirstInRange(position, maxRange, Itself{self});
}

Enemy* BulletRaycast::ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange,
                                   const std::vector<Enemy*>& self) {
    return enemies.FirstInRange(position, maxRange, AnyOf{self});
}

Enemy* BulletRaycast::ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange, float minRange) {
    return enemies.NearestInRing(position, maxRange, minRange, Anyone{});
}

Enemy* BulletRaycast::ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange,
                                   const std::vector<EnemyType>& types, float minRange) {
    return enemies.NearestInRing(position, maxRange, minRange, OfTypes{types});
}

Collider* BulletRaycast::Shoot(Transform& target, Vec3 shootDirection, float damage, float pushForce) {
    RaycastHit hit;
    // The ray has no length limit, and the mask, 1 << 8 or 256, lets it pass through whatever is
    // on other layers.
    if (!Physics::Raycast(target.Position(), shootDirection, hit, Mathf::Infinity, kEnemyLayerMask)) return nullptr;
    if (!hit.collider) return nullptr;
    auto* damageable = hit.collider->gameObject().GetComponent<EnemyDamageable>();
    if (!damageable) return nullptr;
    // Taken before the damage, because its consequences may destroy the shooter, and the push
    // below still needs the shooter's position. In that case the result is null although the
    // damage was dealt.
    const Ref<Transform> shooter(target);
    damageable->TakeDamage(damage);
    if (!shooter) return nullptr;
    damageable->Push(shooter->Position(), pushForce);
    return hit.collider;
}

}  // namespace petri
