#include "game/enemies/EnemiesKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/Blink.h"
#include "game/enemies/DamageEnemyZoneManager.h"
#include "game/enemies/DataWave.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyDamageable.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/EnemyPushComponent.h"
#include "game/enemies/EnemyWallSensor.h"
#include "game/enemies/LevelManager.h"
#include "game/enemies/MainEnemy.h"

namespace petri {

void RegisterEnemiesKinds() {
    ComponentRegistry::Register<ArenaBorders>("ArenaBorders");
    ComponentRegistry::Register<DamageEnemyZoneManager>("DamageEnemyZoneManager");
    ComponentRegistry::Register<MainEnemy>("MainEnemy");
    ComponentRegistry::Register<EnemyDamageable>("EnemyDamageable");
    ComponentRegistry::Register<EnemyPushComponent>("EnemyPushComponent");
    ComponentRegistry::Register<EnemyWallSensor>("EnemyWallSensor");
    ComponentRegistry::Register<Blink>("Blink");
    ComponentRegistry::Register<EnemyPoolManager>("EnemyPoolManager");
    ComponentRegistry::Register<LevelManager>("LevelManager");
    ComponentRegistry::RegisterBase<Enemy>("Enemy");
    AssetRegistry::Register<DataWave>("DataWave");
}

}  // namespace petri
