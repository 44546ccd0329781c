#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/enemies/Enemy.h"

namespace petri {

class PartEnemy;

// Holds a fractional enemy together. Spawned like any enemy, it hands its parts to the pool as
// living enemies, adds them and the worms they will release to the wave, and leaves play itself;
// when its last part dies it reports the whole enemy as killed.
class FractionalEnemyController : public FieldComponent<FractionalEnemyController, Enemy> {
public:
    template <class V>
    void Fields(V& v) {
        Enemy::Fields(v);
        v("_enemyParts", _enemyParts);
        v("spawnWormsCount", spawnWormsCount);
        v("spawnType", spawnType);
        v("spawnTime", spawnTime);
        v("_betweenDistance", _betweenDistance);
    }

    void Activate() override;
    // A part has died: the dead leave the living lists, and the last one ends the enemy.
    void UpdateParts();
    void SpawnWorms(Vec3 position);

    const std::vector<Ref<PartEnemy>>& EnemyParts() const { return _enemyParts; }
    const std::vector<PartEnemy*>& LivingParts() const { return _livingParts; }

    int spawnWormsCount = 3;
    EnemyType spawnType = EnemyType::Worm;
    float spawnTime = 1.0f;

private:
    std::vector<Ref<PartEnemy>> _enemyParts;
    float _betweenDistance = 2.0f;
    std::vector<PartEnemy*> _livingParts;
};

}  // namespace petri
