/*
 * Drives a wave from a sorted queue of spawns and a few counters. StartWave fills the queue and
 * the expected count, FixedUpdate starts a PoolOnTarget routine for each spawn that falls due, and
 * EnemyKilled lowers the counts. WaveUpdate completes the wave when both the wave count and the
 * summoned count are used up, so whatever adds enemies must raise a count or the wave may end too
 * early.
 */
#include "game/enemies/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/Enemy.h"

namespace petri {

namespace {
constexpr float kKillWavePortalSeconds = 1.0f;
}  // namespace

std::vector<FieldProblem> LevelManager::Validate() const {
    if (_dataWaves.empty()) return {{"_dataWaves", "the list is empty; a level needs at least one wave"}};
    std::vector<FieldProblem> problems;
    for (std::size_t i = 0; i < _dataWaves.size(); ++i)
        if (!_dataWaves[i]) problems.push_back({"_dataWaves/" + std::to_string(i), "is null; every entry names a wave"});
    return problems;
}

// When the field is empty the clock jumps to the next delay instead of waiting. At 12 seconds with
// spawns due at 30 and 35, it jumps to 30; the first starts on the next step and the second keeps
// its distance of 5 seconds unless the field empties again.
void LevelManager::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    // The queue is sorted by delay, so testing the front is enough; several spawns due together
    // all start in this step.
    while (!_dataSpawns.empty() && _waveTime >= _dataSpawns.front().Delay) {
        DataSpawn spawn = std::move(_dataSpawns.front());
        _dataSpawns.erase(_dataSpawns.begin());
        // Zero tells PoolOnTarget to get a position from the pool, using the spawn's angle and
        // radius.
        const Vec3 position = spawn.PositionType == SpawnPositionType::Absolute ? spawn.SpawnAbsolutePosition : Vec3::Zero();
        StartRoutine(PoolOnTarget(std::move(spawn), position, false));
    }
    // A wave with nothing left to count and nothing left to start would never hear a kill again.
    if (_isWaveRunning && _dataSpawns.empty() && _waveEnemyCount <= 0 && _summonedEnemiesCount <= 0) WaveUpdate();
    // Nothing announced is alive and no spawn is opening: the next spawn need not be waited for.
    if (_activeEnemyCount + _summonedEnemiesCount <= 0 && !_dataSpawns.empty() && _spawnDelayTime <= 0)
        _waveTime = _dataSpawns.front().Delay;
    else
        _waveTime += step;
    // Runs down the opening time set by PoolOnTarget; while it is above zero the clock can't jump
    // ahead.
    _spawnDelayTime -= step;
}

void LevelManager::StartWave() {
    _isWaveCompleted = false;
    _waveNum = StoredWave();
    if (IsLevelCompleted()) {
        _isWaveCompleted = true;
        StateController::Instance().SetState(GameState::Win);
        return;
    }
    _currentWave = _dataWaves[static_cast<std::size_t>(_waveNum)];
    _waveEnemyCount = 0;
    _activeEnemyCount = 0;
    _dataSpawns.clear();
    _isWaveRunning = true;
    if (!_currentWave) {
        // Counts as a wave with no enemies: it completes on the next physics step.
        Log::Warning("Wave {} of the level has no wave data; it is passed over", _waveNum);
        UpdateCounterText();
        return;
    }
    for (const DataSpawn& spawn : _currentWave->DataSpawns) {
        _dataSpawns.push_back(spawn);
        // Types the pool doesn't have are left out, so the wave doesn't wait for their kills.
        _waveEnemyCount += PooledCount(spawn);
    }
    // Stable, so spawns with equal delays start in the order the wave lists them.
    std::stable_sort(_dataSpawns.begin(), _dataSpawns.end(),
                     [](const DataSpawn& a, const DataSpawn& b) { return a.Delay < b.Delay; });
    _waveTime = 0;
    UpdateCounterText();
    onWaveStarted.Invoke();
}

void LevelManager::EnemyKilled(Enemy& enemy) {
    if (enemy.isSummoned) {
        --_summonedEnemiesCount;
    } else {
        --_waveEnemyCount;
        --_activeEnemyCount;
    }
    WaveUpdate();
}

// Safe to call repeatedly: _isWaveCompleted lets the completion run once per started wave. The
// next number is stored before the listeners and the state change, so both already find the new
// progress in the record.
void LevelManager::WaveUpdate() {
    UpdateCounterText();
    if (_waveEnemyCount > 0 || _summonedEnemiesCount > 0 || _isWaveCompleted) return;
    _isWaveCompleted = true;
    _isWaveRunning = false;
    ++_waveNum;
    StoreWave(_waveNum);
    WaveChanged.Invoke(_waveNum);
    StateController::Instance().SetState(GameState::WaveCompleted);
}

void LevelManager::SpawnEnemies(const DataSpawn& data) {
    StartRoutine(PoolOnTarget(data, Vec3::Zero(), false));
    _waveEnemyCount += PooledCount(data);
    UpdateCounterText();
}

// The wave count is left alone here. PoolOnTarget raises _summonedEnemiesCount one by one as the
// enemies come out, while the event announces the whole number at once.
void LevelManager::SpawnEnemies(const DataSpawn& data, Vec3 spawnPos) {
    StartRoutine(PoolOnTarget(data, spawnPos, true));
    int count = 0;
    for (const DataEnemy& entry : data.DataEnemies) count += entry.Count;
    onUpdateEnemiesCount.Invoke(count);
    UpdateCounterText();
}

void LevelManager::AddEnemies(int addedCount) {
    // They are in play, or about to be, and each reports its own kill like an announced enemy.
    _waveEnemyCount += addedCount;
    _activeEnemyCount += addedCount;
    UpdateCounterText();
    onUpdateEnemiesCount.Invoke(addedCount);
}

// The spawn is taken by value because the routine outlives the call that started it and uses up
// the EnemyCount fields of its own copy.
Routine LevelManager::PoolOnTarget(DataSpawn spawn, Vec3 spawnPos, bool isSummoned) {
    Ref<GameObject> portal;
    if (spawn.PortalPrefab) {
        // With a portal the position is picked once and shared by the whole spawn; without one,
        // each enemy released at a zero position gets its own from the pool.
        if (spawnPos == Vec3::Zero()) spawnPos = _poolManager->GetPoolTarget(spawn.Angle, spawn.Radius);
        OpenPortal(spawn, spawnPos, portal);
    }
    // The larger value wins, so a short opening can't cut off a longer one still under way.
    _spawnDelayTime = std::max(_spawnDelayTime, spawn.EnemySpawnDelay + Time::FixedDeltaTime());
    // Counts of this run alone: a spawn run twice at once must not reset the other run's counts.
    std::vector<DataEnemy>& entries = spawn.DataEnemies;
    int passes = 0;
    for (DataEnemy& entry : entries) {
        entry.EnemyCount = entry.Count;
        passes += entry.Count;
        if (!isSummoned) _activeEnemyCount += entry.Count;
    }
    co_await WaitForSeconds(spawn.EnemySpawnDelay);
    // The total count is an upper bound on the passes. For 2 of A and 3 of B the order is A B, A
    // B, B, and the last two of the five passes release nothing.
    for (int pass = 0; pass < passes; ++pass) {
        // One of each type per pass, so the types come out interleaved.
        for (DataEnemy& entry : entries) {
            if (entry.EnemyCount < 1) continue;
            --entry.EnemyCount;
            if (isSummoned) {
                ++_summonedEnemiesCount;
                UpdateCounterText();
            }
            Vec3 position = spawnPos;
            if (portal) position = portal->transform().Position();
            else if (position == Vec3::Zero()) position = _poolManager->GetPoolTarget(spawn.Angle, spawn.Radius);
            _poolManager->PoolEnemy(entry.Type, position, spawn.SpawnFrequency, isSummoned);
            // The last pass releases an enemy only when one entry holds them all, so three of a
            // single type wait twice, not three times.
            if (pass + 1 != passes) co_await WaitForSeconds(spawn.SpawnFrequency);
        }
    }
    // A delay of 2 seconds gives 1 second of rest after the last enemy and 1 second of closing.
    co_await WaitForSeconds(spawn.EnemySpawnDelay * 0.5f);
    if (portal) ClosePortal(*portal, spawn.EnemySpawnDelay * 0.5f);
}

void LevelManager::OpenPortal(const DataSpawn& spawn, Vec3 position, Ref<GameObject>& portal) {
    GameObject& opened = spawn.PortalPrefab.Instantiate();
    opened.transform().SetPositionAndRotation(position, Quat::Identity());
    opened.transform().SetLocalScale(Vec3::Zero());
    _portals.emplace_back(opened);
    // Growing takes half the delay, so the portal has its full size before the first enemy comes
    // out.
    Tween::Scale(opened.transform(), 1.0f, spawn.EnemySpawnDelay * 0.5f).SetEase(Ease::OutBack);
    portal = opened;
}

// The portal stays in _portals, and in PortalCount, until its shrinking ends. The callback holds
// references it can test, since the manager or the portal may be gone by then.
void LevelManager::ClosePortal(GameObject& portal, float duration) {
    Ref<LevelManager> self(this);
    Ref<GameObject> closing(portal);
    Tween::Scale(portal.transform(), 0.0f, duration).SetEase(Ease::OutBack).OnComplete([self, closing] {
        if (!closing) return;
        if (self) std::erase(self->_portals, closing);
        Destroy(*closing);
    });
}

void LevelManager::KillWave() {
    _poolManager->KillAllLivingEnemies();
    // Stops spawns halfway through their enemies. Their routines can no longer close their
    // portals, so the loop below does it.
    StopAllRoutines();
    for (std::size_t i = _portals.size(); i-- > 0;) {
        if (!_portals[i]) continue;
        GameObject& portal = *_portals[i];
        Tween::Rewind(portal.transform());
        ClosePortal(portal, kKillWavePortalSeconds);
    }
    // Zeroed by hand because enemies not yet released will never report a kill. If the kills above
    // already completed the wave, the WaveUpdate call below only refreshes the text.
    _summonedEnemiesCount = 0;
    _waveEnemyCount = 0;
    _dataSpawns.clear();
    WaveUpdate();
    UpdateCounterText();
}

bool LevelManager::CheckWave() {
    _isWaveCompleted = false;
    _waveNum = StoredWave();
    return IsLevelCompleted();
}

void LevelManager::UpdateEnemiesHealthPositions() { _poolManager->UpdateAllLivingEnemiesHealthPositions(); }

void LevelManager::DealPercentageDamageToEnemies(const DamageEnemyZoneManager::ZoneTest& test, float value) {
    _poolManager->DealPercentageDamageToEnemies(test, value);
}

void LevelManager::DealDamageToEnemies(const DamageEnemyZoneManager::ZoneTest& test, float value) {
    _poolManager->DealDamageToEnemies(test, value);
}

int LevelManager::PooledCount(const DataSpawn& spawn) const {
    int count = 0;
    for (const DataEnemy& entry : spawn.DataEnemies)
        if (_poolManager->IsTypeExists(entry.Type)) count += entry.Count;
    return count;
}

void LevelManager::UpdateCounterText() {
    if (!enemyCountText) return;
    // Summoned enemies are added to both figures: 4 active, 10 in the wave and 2 summoned show as
    // 6 and 12.
    enemyCountText->SetText(fmt::format("Active enemies left: {}\nWave enemies left: {}",
                                        _activeEnemyCount + _summonedEnemiesCount,
                                        _waveEnemyCount + _summonedEnemiesCount));
}

int LevelManager::StoredWave() const {
    const auto& record = LocalStorage::GameData();
    // A damaged record may hold a negative wave; the level then starts from its first.
    return record ? std::max(record->CurrentWave, 0) : _waveNum;
}

// Without a record nothing is written, and StoredWave falls back on _waveNum.
void LevelManager::StoreWave(int wave) const {
    if (const auto& record = LocalStorage::GameData()) record->CurrentWave = wave;
}

}  // namespace petri
