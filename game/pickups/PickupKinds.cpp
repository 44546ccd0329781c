/*
 * Binds the names of the pickup components to their C++ types in the component registry. The call
 * has to come before content that uses these names is loaded.
 */
#include "game/pickups/PickupKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/pickups/BoostSpawner.h"
#include "game/pickups/Chest.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"
#include "game/pickups/CoinMagnet.h"
#include "game/pickups/FreezeBoost.h"
#include "game/pickups/Invulnerability.h"
#include "game/pickups/ItemMagnet.h"
#include "game/pickups/MedKit.h"
#include "game/pickups/SpeedIncreaser.h"

namespace petri {

// TriggerItem has no entry of its own: its Action is pure virtual, so it cannot be instantiated. A
// new concrete pickup needs a line here and its header included above.
void RegisterPickupKinds() {
    ComponentRegistry::Register<Coin>("Coin");
    ComponentRegistry::Register<CoinHolder>("CoinHolder");
    ComponentRegistry::Register<CoinMagnet>("CoinMagnet");
    ComponentRegistry::Register<ItemMagnet>("ItemMagnet");
    ComponentRegistry::Register<MedKit>("MedKit");
    ComponentRegistry::Register<BoostSpawner>("BoostSpawner");
    ComponentRegistry::Register<Chest>("Chest");
    ComponentRegistry::Register<FreezeBoost>("FreezeBoost");
    ComponentRegistry::Register<Invulnerability>("Invulnerability");
    ComponentRegistry::Register<SpeedIncreaser>("SpeedIncreaser");
}

}  // namespace petri
