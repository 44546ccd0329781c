/*
 * Registers the descriptor as an asset kind and the pool's other types as component kinds, each
 * under a string name. Content finds a kind by that string, so changing one here cuts off content
 * that still uses the old name.
 */
#include "game/toolkit/pool/RegisterPoolContent.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/ObjectPoolInstaller.h"
#include "game/toolkit/pool/PoolableObjectInfo.h"
#include "game/toolkit/pool/ReturnToPoolOnStop.h"

namespace petri {

void RegisterPoolContent() {
    AssetRegistry::Register<PoolableObjectData>("PoolableObjectData");
    ComponentRegistry::Register<ObjectPoolController>("ObjectPoolController");
    ComponentRegistry::Register<PoolableObjectInfo>("PoolableObjectInfo");
    ComponentRegistry::Register<ObjectPoolInstaller>("ObjectPoolInstaller");
    ComponentRegistry::Register<ReturnToPoolOnStop>("ReturnToPoolOnStop");
}

}  // namespace petri
