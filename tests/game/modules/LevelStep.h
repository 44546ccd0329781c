#pragma once
#include "engine/scene/Component.h"
#include "game/core/StateController.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/train/TrainController.h"

namespace petri::test {

// What the level does each physics step while the game is on: the train moves, then the enemies.
class LevelStep : public Component {
public:
    LevelStep(TrainController& train, EnemyPoolManager& pool) : _train(&train), _pool(&pool) {}
    void FixedUpdate() override {
        const GameState state = StateController::Instance().CurrentState();
        if (state != GameState::Game && state != GameState::WaveCompleted) return;
        _train->Move();
        _pool->Move();
    }

private:
    TrainController* _train;
    EnemyPoolManager* _pool;
};

}  // namespace petri::test
