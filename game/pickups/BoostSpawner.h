#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "game/enemies/WeightedItem.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

class Camera;
class Enemy;
class EnemyPoolManager;
class LevelManager;

// The level's drops on kills, from the wave records: one weighted draw per kill from the drop
// tables of every wave so far (an empty entry drops nothing), and the pending one-off rewards,
// likelier the more of the wave is killed.
class BoostSpawner : public FieldComponent<BoostSpawner> {
public:
    template <class V>
    void Fields(V& v) {
        v.Inject(objectPool);
    }

    void Start() override;
    void OnDestroy() override;

    // Appends each item's data once per whole number below its weight (2.5 gives 3 copies).
    void InitRandomList(const std::vector<WeightedItem>& items);

    void ChangeWaveData();
    void InitRewardList(const std::vector<WeightedItem>& items);
    // Both tables may drop on the same kill.
    void HandleEnemyKill(Enemy& enemy);

    std::vector<const PoolableObjectData*> randomList;
    std::vector<WeightedItem> rewardItems;
    ObjectPoolController* objectPool = nullptr;
    Ref<EnemyPoolManager> enemyPool;
    Ref<LevelManager> manager;
    int killedEnemies = 0;

private:
    void DropRandom(Vec3 position);
    void DropReward(Vec3 position);
    GameObject* Take(const PoolableObjectData& data, Vec3 position);

    Ref<Camera> _camera;
};

}  // namespace petri
