#include "game/pickups/PickupKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"
#include "game/pickups/CoinMagnet.h"
#include "game/pickups/ItemMagnet.h"
#include "game/pickups/MedKit.h"

namespace petri {

void RegisterPickupKinds() {
    ComponentRegistry::Register<Coin>("Coin");
    ComponentRegistry::Register<CoinHolder>("CoinHolder");
    ComponentRegistry::Register<CoinMagnet>("CoinMagnet");
    ComponentRegistry::Register<ItemMagnet>("ItemMagnet");
    ComponentRegistry::Register<MedKit>("MedKit");
}

}  // namespace petri
