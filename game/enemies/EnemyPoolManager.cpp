/*
 * Creates the enemy instances of each type under a holder object and tracks which of them are in
 * play. An instance stays in its pool's list for good; being in play means it is active and also
 * on the living list. PoolEnemy picks an inactive one, or makes one more, and appends it to the
 * living list, and Unlist takes it off. Both mirror the change in the index, whose order must
 * match the list's. CreatePool has to run first, since PoolEnemy refuses a type without a pool.
 */
#include "game/enemies/EnemyPoolManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundCues.h"
#include "game/enemies/Enemy.h"

namespace petri {

namespace {
constexpr float kLongestScaleIn = 1.0f;
}  // namespace

void EnemyPoolManager::CreatePool() {
    initCount = 0;
    if (!_poolDatabase) return;
    for (const PoolData& record : _poolDatabase->poolData) {
        if (IsTypeExists(record.Type)) {
            Log::Error("The enemy type {} has two pools; the second one is left out", EnumName(record.Type));
            continue;
        }
        EnemyPool pool;
        GameObject& holder = GameObject::Create(std::string(EnumName(record.Type)), &transform());
        // Stored before the loop because CreateInstance looks the holder up by type and
        // dereferences it.
        _enemiesParents[record.Type] = holder.transform();
        for (int i = 0; i < record.Count; ++i)
            if (Enemy* enemy = CreateInstance(record)) pool.enemies.push_back(enemy);
        // Counts what was really made: a record whose template is missing adds 0 but still gets an
        // empty pool.
        initCount += static_cast<int>(pool.enemies.size());
        _enemies[record.Type] = std::move(pool);
    }
}

Enemy* EnemyPoolManager::CreateInstance(const PoolData& record) {
    const Template& prefab = record.Prefab;
    if (!prefab) {
        Log::Error("The enemy type {} has no template", EnumName(record.Type));
        return nullptr;
    }
    Transform* holder = PoolParent(record.Type);
    GameObject& instance = container ? container->Instantiate(prefab, holder) : prefab.Instantiate(holder);
    Enemy* enemy = instance.GetComponent<Enemy>();
    if (!enemy) {
        Log::Error("The template \"{}\" of enemy type {} has no enemy on its root", prefab.Name(), EnumName(record.Type));
        Destroy(instance);
        return nullptr;
    }
    enemy->Deactivate();
    enemy->Init(record.Type, *this, *holder);
    return enemy;
}

void EnemyPoolManager::CreateNew(EnemyType type) {
    const PoolData* record = _poolDatabase ? _poolDatabase->FindPoolOfType(type) : nullptr;
    if (!record) return;
    Enemy* enemy = CreateInstance(*record);
    if (!enemy) return;
    EnemyPool& pool = _enemies[type];
    pool.enemies.push_back(enemy);
    // The next search thus starts at index 0 and reaches the new instance last: with three in play
    // it tries 0, 1, 2, then 3.
    pool.currentIndex = static_cast<int>(pool.enemies.size()) - 1;
}

Enemy* EnemyPoolManager::PoolEnemy(EnemyType type, Vec3 position, float frequency, bool isSummoned) {
    const auto found = _enemies.find(type);
    if (found == _enemies.end()) {
        Log::Error("Pool data of type {} not found", EnumName(type));
        return nullptr;
    }
    Enemy* enemy = found->second.GetEnemy();
    if (!enemy) {
        CreateNew(type);
        enemy = found->second.GetEnemy();
    }
    // Growing fails when the template is missing or has no enemy; the living list is still
    // untouched here.
    if (!enemy) return nullptr;
    enemy->isSummoned = isSummoned;
    // A tween left over from an earlier life could otherwise go on changing the transform set up
    // below.
    Tween::Kill(enemy->transform());
    enemy->transform().SetPosition(position);
    enemy->SetTarget(Target());
    enemy->transform().SetParent(nullptr, true);
    // Listed before it grows in: a fractional enemy takes itself off the list as it activates.
    _livingEnemies.push_back(enemy);
    _index.Add(*enemy);
    enemy->Scale(1, 0, std::min(frequency, kLongestScaleIn));
    enemy->gameObject().SetActive(true);
    return enemy;
}

Vec3 EnemyPoolManager::GetPoolTarget(float angle, float radius) const {
    const Vec3 target = _target ? _target->Position() : Vec3::Zero();
    const float radians = angle * Mathf::Deg2Rad;
    return {target.x + radius * std::sin(radians), target.y, target.z + radius * std::cos(radians)};
}

void EnemyPoolManager::Move() {
    // Indexed: a behaviour step never changes the list, but a reallocation must not break the walk.
    for (std::size_t i = 0; i < _livingEnemies.size(); ++i) {
        Enemy& enemy = *_livingEnemies[i];
        enemy.UpdateBehaviour();
        // Refiled at once, so enemies later in the list search against this one's new position
        // within the same step.
        _index.Refile(enemy);
    }
    _index.Release();
}

void EnemyPoolManager::Enlist(Enemy& enemy) {
    _livingEnemies.push_back(&enemy);
    _index.Add(enemy);
}

// Leaves the enemy's object as it is: GetEnemy can hand it out again only once that object is
// inactive.
void EnemyPoolManager::ReturnToPool(Enemy& enemy, EnemyType) {
    SoundCues::Raise(SoundCue::Kill);
    EnemyKilled.Invoke(enemy);
    Unlist(enemy);
}

// Skips only the kill sound; listeners of EnemyKilled still hear of it.
void EnemyPoolManager::RemoveSilently(Enemy& enemy) {
    EnemyKilled.Invoke(enemy);
    Unlist(enemy);
}

void EnemyPoolManager::Unlist(Enemy& enemy) {
    const auto it = std::find(_livingEnemies.begin(), _livingEnemies.end(), &enemy);
    if (it == _livingEnemies.end()) return;
    // Erasing keeps the others in order, which the index relies on for ties; swapping in the last
    // enemy would break that. A second call for the same enemy ends above.
    _livingEnemies.erase(it);
    _index.Remove(enemy);
}

// Walking backwards, removing the current enemy shifts none still to come. If the hit at index 4
// of five removes 4 and 3, index 3 is skipped and the walk goes on at 2.
template <class Hit>
void EnemyPoolManager::ForEachFromLast(Hit hit) {
    for (std::size_t i = _livingEnemies.size(); i-- > 0;) {
        // A hit may have taken more than one enemy off the list.
        if (i >= _livingEnemies.size()) continue;
        hit(*_livingEnemies[i]);
    }
}

void EnemyPoolManager::KillAllLivingEnemies() {
    ForEachFromLast([](Enemy& enemy) { enemy.TakeDamage(std::numeric_limits<float>::max()); });
}

void EnemyPoolManager::UpdateAllLivingEnemiesHealthPositions() {
    ForEachFromLast([](Enemy& enemy) { enemy.UpdateHealthBarPosition(); });
}

void EnemyPoolManager::DealPercentageDamageToEnemies(const ZoneTest& test, float damage) {
    ForEachFromLast([&](Enemy& enemy) {
        if (test(enemy.transform().Position(), 0)) enemy.TakePercentalDamage(damage);
    });
}

void EnemyPoolManager::DealDamageToEnemies(const ZoneTest& test, float damage) {
    ForEachFromLast([&](Enemy& enemy) {
        if (test(enemy.transform().Position(), 0)) enemy.TakeDamage(damage);
    });
}

// Uses find because indexing the map would add an empty entry for an unknown type.
Transform* EnemyPoolManager::PoolParent(EnemyType type) const {
    const auto it = _enemiesParents.find(type);
    return it == _enemiesParents.end() ? nullptr : it->second.Get();
}

}  // namespace petri
