#pragma once
#include <map>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/inject/DiContainer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/EnemyType.h"
#include "game/core/PoolDatabase.h"
#include "game/enemies/DamageEnemyZoneManager.h"
#include "game/enemies/EnemyIndex.h"
#include "game/enemies/EnemyPool.h"

namespace petri {

class Enemy;

// Owns every enemy instance of a level: makes each type's pool at the start, hands instances out
// (growing a pool by one when all of its instances are in play), keeps the list of living enemies,
// steps their behaviour and raises EnemyKilled when one leaves play.
class EnemyPoolManager : public FieldComponent<EnemyPoolManager> {
public:
    using EnemyPool = petri::EnemyPool;
    using ZoneTest = DamageEnemyZoneManager::ZoneTest;

    EnemyPoolManager() = default;
    // A copy starts with no pools and no living enemies: instances belong to one manager.
    EnemyPoolManager(const EnemyPoolManager& other)
        : FieldComponent(other), container(other.container), _poolDatabase(other._poolDatabase) {}

    template <class V>
    void Fields(V& v) {
        v("_poolDatabase", _poolDatabase);
        v.Inject(container);
    }

    // Builds every pool of the database, once, after Target is set.
    void CreatePool();
    // Brings one enemy of the type into play at position, growing in over the spawn's interval (at
    // most a second). Null, with a logged error, for a type with no pool.
    Enemy* PoolEnemy(EnemyType type, Vec3 position, float frequency, bool isSummoned);
    // The point radius away from Target in the compass direction angle (degrees from +z toward +x),
    // at Target's height.
    Vec3 GetPoolTarget(float angle, float radius) const;
    // Files the living enemies for the searches of this physics step, before anything acts on them;
    // Move ends the step and lets the searches scan again.
    void IndexEnemies() { _index.Build(_livingEnemies); }
    // One behaviour step of every living enemy, in list order.
    void Move();
    // Raises EnemyKilled while the enemy is still listed, then takes it off the list.
    void ReturnToPool(Enemy& enemy, EnemyType type);
    void RemoveSilently(Enemy& enemy);
    // Puts an enemy the pool did not hand out (a fractional enemy's part) on the living list.
    void Enlist(Enemy& enemy);
    // Takes an enemy off the living list without a report.
    void Unlist(Enemy& enemy);
    bool IsTypeExists(EnemyType type) const { return _enemies.count(type) > 0; }
    // One life of every living enemy, from the last to the first.
    void KillAllLivingEnemies();
    void UpdateAllLivingEnemiesHealthPositions();
    void DealPercentageDamageToEnemies(const ZoneTest& test, float damage);
    void DealDamageToEnemies(const ZoneTest& test, float damage);

    // The one living list of the level; enemies and modules hold on to it.
    const std::vector<Enemy*>& LivingEnemies() const { return _livingEnemies; }
    // The searches over the living list.
    const EnemyIndex& Index() const { return _index; }
    // Instances made by CreatePool; later growth does not count.
    int InitWaveCount() const { return initCount; }
    Transform* Target() const { return _target.Get(); }
    void SetTarget(Transform* target) { _target = target; }
    // The holder object of a type's pooled instances, or null.
    Transform* PoolParent(EnemyType type) const;

    Event<Enemy&> EnemyKilled;
    Event<int> onSpawnAdditiveEnemies;
    DiContainer* container = nullptr;

private:
    // A new instance of the record under its type's holder, inactive and initialised.
    Enemy* CreateInstance(const PoolData& record);
    void CreateNew(EnemyType type);
    // Calls hit on each living enemy from the last to the first; hit may take any of them off.
    template <class Hit>
    void ForEachFromLast(Hit hit);

    const PoolDatabase* _poolDatabase = nullptr;
    std::vector<Enemy*> _livingEnemies;
    EnemyIndex _index{_livingEnemies};
    std::map<EnemyType, EnemyPool> _enemies;
    std::map<EnemyType, Ref<Transform>> _enemiesParents;
    Ref<Transform> _target;
    int initCount = 0;
};

}  // namespace petri
