#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/enemies/DamageEnemyZoneManager.h"
#include "game/enemies/DataSpawn.h"
#include "game/enemies/DataWave.h"
#include "game/enemies/EnemyPoolManager.h"

namespace petri {

class Enemy;

// The wave runner of a level: for the current wave it runs a clock, starts each spawn when the clock
// reaches its delay, releases the spawn's enemies through the pool, counts them down as they die
// and declares the wave completed, or the level won, through the game state. The wave number lives
// in the progress record, so a level resumes where it was left.
class LevelManager : public FieldComponent<LevelManager>, public DamageEnemyZoneManager::Targets {
public:
    template <class V>
    void Fields(V& v) {
        v("_poolManager", _poolManager);
        v("_dataWaves", _dataWaves);
    }

    // A level is won by finishing its waves, so it has at least one, and every entry is a wave.
    std::vector<FieldProblem> Validate() const;

    // The wave clock; runs in every game state.
    void FixedUpdate() override;

    // Starts the stored wave, or declares the level won past the last one.
    void StartWave();
    // The pool's EnemyKilled listener.
    void EnemyKilled(Enemy& enemy);
    // Refreshes the counter and completes the wave once nothing of it is left.
    void WaveUpdate();
    // A spawn of the wave started at once, around the train.
    void SpawnEnemies(const DataSpawn& data);
    // A summoned spawn at spawnPos; its enemies count apart from the wave's own.
    void SpawnEnemies(const DataSpawn& data, Vec3 spawnPos);
    // Enemies that join the wave from outside its spawns.
    void AddEnemies(int addedCount);
    // Ends the wave at once: every living enemy dies, spawns stop, portals close.
    void KillWave();
    // Takes the stored wave number; true when it is past the last wave.
    bool CheckWave();
    bool IsLevelCompleted() const { return _waveNum >= static_cast<int>(_dataWaves.size()); }

    void UpdateEnemiesHealthPositions();
    void DealPercentageDamageToEnemies(const DamageEnemyZoneManager::ZoneTest& test, float value) override;
    void DealDamageToEnemies(const DamageEnemyZoneManager::ZoneTest& test, float value) override;

    const std::vector<const DataWave*>& DataWaves() const { return _dataWaves; }
    const DataWave* CurrentWave() const { return _currentWave; }
    int WaveEnemyCount() const { return _waveEnemyCount; }
    int ActiveEnemyCount() const { return _activeEnemyCount; }
    int SummonedEnemiesCount() const { return _summonedEnemiesCount; }
    int WaveNum() const { return _waveNum; }
    bool IsWaveCompleted() const { return _isWaveCompleted; }
    float WaveTime() const { return _waveTime; }
    std::size_t PortalCount() const { return _portals.size(); }
    EnemyPoolManager* PoolManager() const { return _poolManager; }

    Ref<Text> enemyCountText;
    Event<> onWaveStarted;
    // The new wave index, when a wave is completed.
    Event<int> WaveChanged;
    Event<int> onUpdateEnemiesCount;

private:
    // One spawn: portal, opening delay, then its enemies one by one, interleaved by type.
    Routine PoolOnTarget(DataSpawn spawn, Vec3 spawnPos, bool isSummoned);
    void OpenPortal(const DataSpawn& spawn, Vec3 position, Ref<GameObject>& portal);
    void ClosePortal(GameObject& portal, float duration);
    int PooledCount(const DataSpawn& spawn) const;
    void UpdateCounterText();
    // The stored wave number, or this runner's own when there is no record.
    int StoredWave() const;
    void StoreWave(int wave) const;

    EnemyPoolManager* _poolManager = nullptr;
    std::vector<const DataWave*> _dataWaves;
    const DataWave* _currentWave = nullptr;
    int _waveEnemyCount = 0;
    int _activeEnemyCount = 0;
    int _waveNum = 0;
    int _summonedEnemiesCount = 0;
    std::vector<Ref<GameObject>> _portals;
    bool _isWaveCompleted = false;
    // A wave was started and is not completed yet.
    bool _isWaveRunning = false;
    std::vector<DataSpawn> _dataSpawns;
    float _waveTime = 0;
    float _spawnDelayTime = 0;
};

}  // namespace petri
