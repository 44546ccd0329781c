/*
 * Ties the names used in content to the C++ types behind them, for enemies, their parts, the arena
 * and the pool and level managers. Components go to one registry and data records to another, and
 * the behaviour kinds follow through their own function.
 */
#include "game/enemies/EnemiesKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/ArenaMaterial.h"
#include "game/enemies/ChainEnemy.h"
#include "game/enemies/ChangeMaterialsOnLevel.h"
#include "game/enemies/FractionalEnemyController.h"
#include "game/enemies/KokkaMother.h"
#include "game/enemies/PartEnemy.h"
#include "game/enemies/SegmentLink.h"
#include "game/enemies/Summoner.h"
#include "game/enemies/UpgradedChainEnemy.h"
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
#include "game/toolkit/behaviours/BehaviourKinds.h"

namespace petri {

// A name is unknown to the registries until its line here has run, so this belongs before the
// loading of content that uses it. A new kind needs a line of its own.
void RegisterEnemiesKinds() {
    // The string is the name that content refers to. Renaming the class leaves content working as
    // long as the string stays the same.
    ComponentRegistry::Register<ArenaBorders>("ArenaBorders");
    ComponentRegistry::Register<DamageEnemyZoneManager>("DamageEnemyZoneManager");
    ComponentRegistry::Register<MainEnemy>("MainEnemy");
    ComponentRegistry::Register<ChainEnemy>("ChainEnemy");
    ComponentRegistry::Register<UpgradedChainEnemy>("UpgradedChainEnemy");
    ComponentRegistry::Register<SegmentLink>("SegmentLink");
    ComponentRegistry::Register<FractionalEnemyController>("FractionalEnemyController");
    ComponentRegistry::Register<PartEnemy>("PartEnemy");
    ComponentRegistry::Register<Summoner>("Summoner");
    ComponentRegistry::Register<KokkaMother>("KokkaMother");
    ComponentRegistry::Register<ChangeMaterialsOnLevel>("ChangeMaterialsOnLevel");
    ComponentRegistry::Register<EnemyDamageable>("EnemyDamageable");
    ComponentRegistry::Register<EnemyPushComponent>("EnemyPushComponent");
    ComponentRegistry::Register<EnemyWallSensor>("EnemyWallSensor");
    ComponentRegistry::Register<Blink>("Blink");
    ComponentRegistry::Register<EnemyPoolManager>("EnemyPoolManager");
    ComponentRegistry::Register<LevelManager>("LevelManager");
    // Registered as a base, unlike concrete kinds such as ChainEnemy, which builds on Enemy
    // through FieldComponent.
    ComponentRegistry::RegisterBase<Enemy>("Enemy");
    // DataWave is an Asset and not a Component, hence the other registry.
    AssetRegistry::Register<DataWave>("DataWave");
    AssetRegistry::Register<ArenaMaterial>("ArenaMaterial");
    // The worms' templates carry the self-collision suppression.
    RegisterBehaviourKinds();
}

}  // namespace petri
