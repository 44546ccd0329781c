/*
 * Makes SaveManager known to ComponentRegistry under the name content uses for it.
 */
#include "game/data/DataKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/data/SaveManager.h"

namespace petri {

void RegisterDataKinds() { ComponentRegistry::Register<SaveManager>("SaveManager"); }

}  // namespace petri
