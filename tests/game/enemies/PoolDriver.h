#pragma once
#include "engine/scene/Component.h"
#include "game/enemies/EnemyPoolManager.h"

namespace petri::test {

// Steps the pool every physics step, as the level does while the game is on.
class PoolDriver : public Component {
public:
    explicit PoolDriver(EnemyPoolManager& pool) : _pool(&pool) {}
    void FixedUpdate() override { _pool->Move(); }

private:
    EnemyPoolManager* _pool;
};

}  // namespace petri::test
