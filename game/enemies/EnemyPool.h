#pragma once
#include <vector>

namespace petri {

class Enemy;

// The instances of one enemy type, in creation order, handed out in turn.
class EnemyPool {
public:
    // The next instance out of play, searching on from the one handed out last; none when every
    // instance is in play.
    Enemy* GetEnemy();

    std::vector<Enemy*> enemies;
    // The index handed out last.
    int currentIndex = 0;
};

}  // namespace petri
