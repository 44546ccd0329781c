/*
 * Turns enemy kills into pickups. Each wave start appends its items to two lists: randomList,
 * where weight becomes repeated entries, and rewardItems, whose entries are removed once drawn.
 * Every kill raises the kill count and then tries both lists at the enemy's position. Items come
 * from the object pool through Take, which yields null when there is no pool.
 */
#include "game/pickups/BoostSpawner.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/level/SceneController.h"

namespace petri {

void BoostSpawner::Start() {
    _camera = Camera::Main();
    const SceneController* level = SceneController::Instance();
    if (!level) return;
    manager = level->LevelManager();
    if (manager) {
        manager->onWaveStarted.Add(this, &BoostSpawner::ChangeWaveData);
        // A wave may already be running when this subscribes, and its start event would then have
        // been missed.
        if (manager->CurrentWave()) ChangeWaveData();
    }
    enemyPool = level->PoolManager();
    if (enemyPool) enemyPool->EnemyKilled.Add(this, &BoostSpawner::HandleEnemyKill);
}

void BoostSpawner::OnDestroy() {
    if (manager) manager->onWaveStarted.Remove(this, &BoostSpawner::ChangeWaveData);
    if (enemyPool) enemyPool->EnemyKilled.Remove(this, &BoostSpawner::HandleEnemyKill);
}

void BoostSpawner::ChangeWaveData() {
    const DataWave* wave = manager ? manager->CurrentWave() : nullptr;
    if (!wave) return;
    InitRandomList(wave->DropItems);
    InitRewardList(wave->RewardItems);
}

void BoostSpawner::InitRandomList(const std::vector<WeightedItem>& items) {
    // Repeating entries lets a uniform pick act as a weighted one: weight 3 for an item and 1 for
    // an empty entry give four slots, so the item drops on 75% of kills.
    for (const WeightedItem& item : items)
        for (int i = 0; static_cast<float>(i) < item.Weight; ++i) randomList.push_back(item.Data);
}

void BoostSpawner::InitRewardList(const std::vector<WeightedItem>& items) {
    rewardItems.insert(rewardItems.end(), items.begin(), items.end());
}

void BoostSpawner::HandleEnemyKill(Enemy& enemy) {
    // Counted before the draws, so the reward chance already includes this kill.
    ++killedEnemies;
    const Vec3 position = enemy.transform().Position();
    DropRandom(position);
    DropReward(position);
}

void BoostSpawner::DropRandom(Vec3 position) {
    if (randomList.empty()) return;
    const PoolableObjectData* data = randomList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(randomList.size())))];
    if (!data) return;
    GameObject* item = Take(*data, position);
    if (!item) return;
    const float height = _camera ? _camera->transform().Position().y : 0.0f;
    // The jump ends where it began: the item rises by the camera's height and lands on the spot of
    // the kill.
    Tween::Jump(item->transform(), position, height, 1, 0.3f);
}

void BoostSpawner::DropReward(Vec3 position) {
    if (rewardItems.empty()) return;
    const float value = 100.0f * Random::Value();
    const int waveCount = enemyPool ? enemyPool->InitWaveCount() : 0;
    const float progress = waveCount > 0 ? 100.0f * static_cast<float>(killedEnemies) / static_cast<float>(waveCount) : 0.0f;
    for (auto it = rewardItems.begin(); it != rewardItems.end(); ++it) {
        // With 20 of 50 killed, progress is 40, so an entry of weight 10 is drawn when the roll is
        // at most 50. One roll serves the whole list and the first entry that passes wins, so list
        // order matters.
        if (value > progress + it->Weight) continue;
        // Read before the erase, which invalidates the iterator; for the same reason the loop
        // returns right after this drop.
        const PoolableObjectData* data = it->Data;
        rewardItems.erase(it);
        if (data) Take(*data, position);
        return;
    }
}

GameObject* BoostSpawner::Take(const PoolableObjectData& data, Vec3 position) {
    if (!objectPool) return nullptr;
    return &objectPool->GetObject(data, position, true, Vec3::Zero(), true, true);
}

}  // namespace petri
