#include "game/enemies/Summoner.h"

#include "engine/scene/World.h"
#include "game/enemies/LevelManager.h"

namespace petri {

void Summoner::Awake() {
    MainEnemy::Awake();
    _levelManager = World::Instance().FindObjectOfType<LevelManager>();
}

void Summoner::OnEnable() {
    MainEnemy::OnEnable();
    if (_logicType == SpawnLogicType::HealthLoss) _nextHealthLossSummon = _maxHealth * (1.0f - _healthLoss / 100.0f);
    else StartRoutine(CooldownRoutine());
}

void Summoner::OnDisable() {
    MainEnemy::OnDisable();
    ResetPauses();
}

void Summoner::ResetPauses() {
    _speed = _baseSpeed;
    _isSummoning = false;
}

void Summoner::TakeDamage(float damage) {
    MainEnemy::TakeDamage(damage);
    if (_logicType != SpawnLogicType::HealthLoss || _health > _nextHealthLossSummon || _health <= 0) return;
    // A summon started during another's pause must remember the walking speed, not the pause.
    _speed = _baseSpeed;
    StartRoutine(Summon());
    _nextHealthLossSummon -= _healthLoss / 100.0f * _maxHealth;
}

Routine Summoner::Summon() {
    _isSummoning = true;
    if (_levelManager) _levelManager->SpawnEnemies(data, transform().Position());
    const float speed = _speed;
    _speed = 0;
    co_await WaitForSeconds(data.Delay + data.EnemySpawnDelay);
    _speed = speed;
    _isSummoning = false;
}

Routine Summoner::CooldownRoutine() {
    while (true) {
        co_await WaitForSeconds(_spawnCooldown);
        // The summon's pause is part of the cycle.
        const float pause = data.Delay + data.EnemySpawnDelay;
        StartRoutine(Summon());
        co_await WaitForSeconds(pause);
    }
}

}  // namespace petri
