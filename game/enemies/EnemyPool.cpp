/*
 * Searches the pool as a ring, at most one lap, for an inactive instance.
 */
#include "game/enemies/EnemyPool.h"

#include "game/enemies/Enemy.h"

namespace petri {

Enemy* EnemyPool::GetEnemy() {
    const int size = static_cast<int>(enemies.size());
    if (size == 0) return nullptr;
    // The instance handed out last is tried last: index 2 of three gives 0, 1, 2.
    int i = (currentIndex + 1) % size;
    for (int examined = 0; examined < size; ++examined, i = (i + 1) % size) {
        Enemy* enemy = enemies[static_cast<std::size_t>(i)];
        if (!enemy->gameObject().ActiveSelf()) {
            currentIndex = i;
            return enemy;
        }
    }
    return nullptr;
}

}  // namespace petri
