/*
 * Stops a walking enemy while it calls in more. The cooldown kind loops in a routine started by
 * OnEnable, the health-loss kind is checked in TakeDamage, and both run Summon, which halts, waits
 * and walks on.
 */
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
    StartRoutine(Summon());
    // With full health 200 and a loss of 25 the marks are 150, 100 and 50; one hit starts at most
    // one summon, however many marks it passes.
    _nextHealthLossSummon -= _healthLoss / 100.0f * _maxHealth;
}

Routine Summoner::Summon() {
    _isSummoning = true;
    if (_levelManager) _levelManager->SpawnEnemies(data, transform().Position());
    _speed = 0;
    co_await WaitForSeconds(data.Delay + data.EnemySpawnDelay);
    // Cleared first, or ResumeWalking would still see a pause and leave the speed at 0.
    _isSummoning = false;
    ResumeWalking();
}

void Summoner::ResumeWalking() {
    if (!IsPaused()) _speed = _baseSpeed;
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
