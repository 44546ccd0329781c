#pragma once
#include <vector>

#include "engine/core/Vec3.h"
#include "game/enemies/Enemy.h"

namespace petri {

// The first enemy in list order, not recruited and not excluded, whose squared distance from
// position is at most sqrRange. Shared by the enemies' own searches and the weapons'.
template <class Excluded>
Enemy* FirstEnemyInRange(const std::vector<Enemy*>& enemies, Vec3 position, float sqrRange, Excluded excluded) {
    for (Enemy* enemy : enemies) {
        if (enemy->IsRecruited() || excluded(enemy)) continue;
        if ((enemy->transform().Position() - position).SqrMagnitude() <= sqrRange) return enemy;
    }
    return nullptr;
}

// The squared distance the ring searches measure: to the enemy's point nearest to position.
inline float RingDistance(const Enemy& enemy, Vec3 position) {
    return (enemy.GetClosestPointToTarget(position) - position).SqrMagnitude();
}

// The nearest accepted enemy, not recruited, between minRange and maxRange (both edges inside);
// of equally near ones the earliest in list order.
template <class Accepts>
Enemy* NearestEnemyInRing(const std::vector<Enemy*>& enemies, Vec3 position, float maxRange, float minRange,
                          Accepts accepts) {
    const float max = maxRange * maxRange;
    const float min = minRange * minRange;
    Enemy* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Enemy* enemy : enemies) {
        if (enemy->IsRecruited() || !accepts(*enemy)) continue;
        const float distance = RingDistance(*enemy, position);
        if (distance < min || distance > max) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace petri
