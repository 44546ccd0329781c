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

}  // namespace petri
