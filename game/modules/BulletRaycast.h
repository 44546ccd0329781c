#pragma once
#include <vector>

#include "engine/core/Vec3.h"
#include "game/core/EnemyType.h"

namespace petri {

class Collider;
class Enemy;
class EnemyIndex;
class Transform;

// Target searches over the living-enemy list and the instant hit of guns. Recruited enemies are
// never found. The list-order searches take a squared range and return the first enemy within it;
// the ring searches square their ranges and return the nearest enemy, earlier ones winning ties.
class BulletRaycast {
public:
    BulletRaycast() = delete;

    // Layer "Enemy": the only layer an instant hit can meet.
    static constexpr int kEnemyLayerMask = 1 << 8;

    static Enemy* ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, const Enemy* self);
    static Enemy* ClosestEnemyNotRecruited(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                                           const Enemy* self);
    static Enemy* ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                               const std::vector<Enemy*>& self);
    // Measured to each enemy's point nearest to position.
    static Enemy* ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, float minRange);
    static Enemy* ClosestEnemy(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange,
                               const std::vector<EnemyType>& types, float minRange);
    // The same searches through the level's index: the same results, found faster.
    static Enemy* ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange, const Enemy* self);
    static Enemy* ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange,
                               const std::vector<Enemy*>& self);
    static Enemy* ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange, float minRange);
    static Enemy* ClosestEnemy(const EnemyIndex& enemies, Vec3 position, float maxRange,
                               const std::vector<EnemyType>& types, float minRange);

    // Damages and pushes the first enemy on the ray from target along shootDirection, and returns the
    // collider hit; none when the ray meets nothing that can be damaged.
    static Collider* Shoot(Transform& target, Vec3 shootDirection, float damage, float pushForce);
};

}  // namespace petri
