/*
 * Ties the kind names used in content to the C++ asset classes that implement them. Each call
 * pairs one class with one string, and together they cover wagons, locomotives, levels, pools, the
 * shop, unlocks and sounds.
 */
#include "game/core/CoreKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "game/core/DataLocomotive.h"
#include "game/core/DataWagon.h"
#include "game/core/LevelDatabase.h"
#include "game/core/PoolDatabase.h"
#include "game/core/SoundBank.h"
#include "game/core/UnlockDatabase.h"
#include "game/core/UnlockableLocomotive.h"
#include "game/core/UnlockableWagons.h"
#include "game/core/WagonDatabase.h"
#include "game/core/WagonShopData.h"

namespace petri {

void RegisterCoreKinds() {
    // The string is what content refers to, so a renamed class should keep its old string here.
    AssetRegistry::Register<DataWagon>("DataWagon");
    AssetRegistry::Register<DataLocomotive>("DataLocomotive");
    AssetRegistry::Register<WagonDatabase>("WagonDatabase");
    AssetRegistry::Register<LevelDatabase>("LevelDatabase");
    AssetRegistry::Register<PoolDatabase>("PoolDatabase");
    AssetRegistry::Register<WagonShopData>("WagonShopData");
    AssetRegistry::Register<UnlockDatabase>("UnlockDatabase");
    AssetRegistry::Register<UnlockableLocomotive>("UnlockableLocomotive");
    AssetRegistry::Register<UnlockableWagons>("UnlockableWagons");
    AssetRegistry::Register<SoundBank>("SoundBank");
}

}  // namespace petri
